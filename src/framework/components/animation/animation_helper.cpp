/*
 * Waits, then cross-fades to the first clip and queues the others behind it.
 */
#include "framework/components/animation/animation_helper.h"

#include "base/members.h"
#include "platform/engine/animation/clip_player.h"

namespace kr {

void AnimationHelper::Reflect(MemberTable& members) {
  members.Field<&AnimationHelper::states>("states");
  members.Field<&AnimationHelper::delayTime>("delayTime");
}

Routine AnimationHelper::PlayStates() {
  if (delayTime > 0) co_await Wait::Seconds(delayTime);
  // With nothing to play, the routine ends before it needs a clip player. A delay of zero or less
  // skips the wait.
  if (!states || states.length() == 0) co_return;

  const Ref<ClipPlayer> player = GetComponent<ClipPlayer>();
  player->CrossFade(states[0]);
  for (int i = 1; i < states.length(); ++i) player->CrossFadeQueued(states[i]);
}

}  // namespace kr
