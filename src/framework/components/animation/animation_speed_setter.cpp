#include "framework/components/animation/animation_speed_setter.h"

#include "base/members.h"
#include "platform/engine/animation/clip_player.h"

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
  for (const Ref<AnimationSpeedGroup>& group : groups) {
    const Ref<AnimationState> state = ani->GetState(group->state);
    state->speed = group->fps / state->clip->frameRate;
  }
}

}  // namespace kr
