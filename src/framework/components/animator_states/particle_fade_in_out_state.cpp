/*
 * Switches a particle system on and off as the animator enters and leaves two named states.
 * Entering the first activates its object and makes it loop, entering the second ends the looping,
 * and leaving the first deactivates the object.
 */
#include "framework/components/animator_states/particle_fade_in_out_state.h"

#include "base/members.h"
#include "framework/core/util/common_util.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void ParticleFadeInOutState::Reflect(MemberTable& members) {
  members.Field<&ParticleFadeInOutState::fromState>("fromState");
  members.Field<&ParticleFadeInOutState::toState>("toState");
  members.Field<&ParticleFadeInOutState::particleName>("particleName");
}

void ParticleFadeInOutState::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
  if (state.IsName(fromState)) {
    const Ref<ParticleSystem> particles = FindParticles(animator);
    particles->gameObject()->SetActive(true);
    particles->main.loop = true;
  } else if (state.IsName(toState)) {
    // Without looping the system plays to its end instead of stopping at once.
    FindParticles(animator)->main.loop = false;
  }
}

void ParticleFadeInOutState::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
  if (state.IsName(fromState)) FindParticles(animator)->gameObject()->SetActive(false);
}

// Looked up anew on each use. The callers use the result unchecked, so the named child must exist
// and carry a particle system.
Ref<ParticleSystem> ParticleFadeInOutState::FindParticles(const Animator& animator) const {
  return CommonUtil::GetChildByName(animator.gameObject(), particleName, true)
      ->GetComponent<ParticleSystem>();
}

}  // namespace kr
