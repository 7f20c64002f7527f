/*
 * Keeps mix durations by ordered pair of animations, so one set for a change from walk to run says
 * nothing about run to walk.
 */
#include "platform/packages/skeletal/playback/animation_state_data.h"

namespace kr::skeletal {

Ref<Animation> AnimationStateData::AnimationNamed(const String& name) const {
  return GetNamed(skeletonData_->animations, name, "animation");
}

void AnimationStateData::SetMixDuration(const String& from, const String& to, float duration) {
  SetMixDuration(AnimationNamed(from), AnimationNamed(to), duration);
}

void AnimationStateData::SetMixDuration(const Ref<Animation>& from, const Ref<Animation>& to,
                                        float duration) {
  // A null throws while the key is built, before the map changes. Setting a pair again replaces
  // its duration.
  mixes_[{Required(from, "from").get(), Required(to, "to").get()}] = {from, to, duration};
}

float AnimationStateData::GetMixDuration(const Ref<Animation>& from,
                                         const Ref<Animation>& to) const {
  const auto found = mixes_.find({Required(from, "from").get(), Required(to, "to").get()});
  // The default is read at each lookup, so changing it affects every pair not set.
  return found == mixes_.end() ? defaultMixDuration : found->second.duration;
}

}  // namespace kr::skeletal
