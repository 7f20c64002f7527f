/*
 * Sets the speed of each listed clip state from a wanted frame rate, and does nothing without a
 * clip player or a list. An entry that is null or names no state is logged and skipped.
 */
#include "framework/components/animation/animation_speed_setter.h"

#include "base/members.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/services/log.h"

namespace kr {

void AnimationSpeedSetter::Reflect(MemberTable& members) {
  members.Field<&AnimationSpeedSetter::groups>("groups");
  members.Field<&AnimationSpeedSetter::ani>("ani");
}

void AnimationSpeedSetter::AnimationSpeedGroup::Reflect(MemberTable& members) {
  members.Field<&AnimationSpeedGroup::state>("state");
  members.Field<&AnimationSpeedGroup::fps>("fps");
}

void AnimationSpeedSetter::Start() {
  if (!ani || !groups) return;
  // A misspelt group is passed over, so that it costs the others nothing.
  for (int i = 0; i < groups.length(); ++i) {
    const Ref<AnimationSpeedGroup>& group = groups[i];
    if (!group) {
      Log::Warning("The speed group {} is empty", i);
      continue;
    }
    const Ref<AnimationState> state = ani->GetState(group->state);
    if (!state) {
      Log::Warning("No clip state is named \"{}\", so there is no speed to set",
                   group->state.text());
      continue;
    }
    // Speed is a factor on the clip's own rate: 15 wanted for a clip made at 30 gives 0.5, and 60
    // gives 2.
    state->speed = group->fps / state->clip->frameRate;
  }
}

}  // namespace kr
