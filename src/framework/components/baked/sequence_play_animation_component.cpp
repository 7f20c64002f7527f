#include "framework/components/baked/sequence_play_animation_component.h"

#include "base/members.h"
#include "framework/components/baked/baked_animation_player.h"
#include "platform/engine/services/time.h"

namespace kr {

void SequencePlayAnimationComponent::Reflect(MemberTable& members) {
  members.Field<&SequencePlayAnimationComponent::player>("player");
  members.Field<&SequencePlayAnimationComponent::animationQueue>("animationQueue");
  members.Field<&SequencePlayAnimationComponent::cyclePerAction>("cyclePerAction");
}

void SequencePlayAnimationComponent::Update() {
  if (!player || !player->enabled()) return;
  if (elapsed_ >= duration_) {
    SwitchTo(index_ + 1);
  } else {
    elapsed_ += Time::smoothDeltaTime();
  }
}

void SequencePlayAnimationComponent::SwitchTo(int index) {
  if (!player || !animationQueue || animationQueue.length() == 0) return;

  elapsed_ = 0;
  index_ = index % animationQueue.length();
  const String clipName = animationQueue[index_];
  player->Play(clipName);
  duration_ = player->GetRuntimeClipLength(clipName) * cyclePerAction;
}

}  // namespace kr
