#pragma once

#include "platform/engine/animation/animator_info.h"
#include "platform/engine/animation/state_machine_behaviour.h"

namespace kr {

class Animator;

/// Sets the animator's "IsOver" once its state has lasted a while.
class WaitForSecondState : public Extends<WaitForSecondState, StateMachineBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("WaitForSecondState", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

  /// In seconds at a speed of 1.
  float waitTime = 1;

 private:
  float startTime_ = 0;
};

}  // namespace kr
