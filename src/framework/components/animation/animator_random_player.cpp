/*
 * Starts each listed animator at a random point of a state, chosen by name or else the one it is
 * in.
 */
#include "framework/components/animation/animator_random_player.h"

#include "base/members.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/services/random.h"

namespace kr {

void AnimatorRandomPlayer::Reflect(MemberTable& members) {
  members.Field<&AnimatorRandomPlayer::anis>("anis");
  members.Field<&AnimatorRandomPlayer::stateNames>("stateNames");
}

void AnimatorRandomPlayer::OnEnable() {
  for (int i = 0; anis && i < anis.length(); ++i) {
    const Ref<Animator> animator = anis[i];
    if (!animator) continue;

    // Names pair with animators by index, so a null animator still uses up its name. The list may
    // be shorter or null.
    const String name = stateNames && i < stateNames.length() ? stateNames[i] : String();
    const int state = name.empty() ? animator->currentState().nameHash : AnimatorHash(name);
    animator->Play(state, Random::value());
  }
}

}  // namespace kr
