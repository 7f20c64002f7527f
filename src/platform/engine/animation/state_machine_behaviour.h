#pragma once

#include "platform/engine/animation/animator_info.h"
#include "platform/engine/scene/data_asset.h"

namespace kr {

class Animator;

/// Code that belongs to an animator's state. Each animator works with a copy of its own.
class StateMachineBehaviour : public Extends<StateMachineBehaviour, DataAsset> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.StateMachineBehaviour", Module::Engine);

  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace kr
