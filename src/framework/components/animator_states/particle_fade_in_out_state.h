#pragma once

#include "platform/engine/animation/animator_info.h"
#include "platform/engine/animation/state_machine_behaviour.h"

namespace kr {

class Animator;
class ParticleSystem;

/// Loops a particle system below the animator during one state, and lets it run out in another.
class ParticleFadeInOutState : public Extends<ParticleFadeInOutState, StateMachineBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ParticleFadeInOutState", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

  String fromState;
  String toState;
  /// Of the system's object, at any depth.
  String particleName;

 private:
  Ref<ParticleSystem> FindParticles(const Animator& animator) const;
};

}  // namespace kr
