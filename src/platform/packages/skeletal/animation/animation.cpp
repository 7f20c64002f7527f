/*
 * Plays an animation by handing one moment to its timelines in list order, so a later timeline
 * works on the pose left by earlier ones.
 */
#include "platform/packages/skeletal/animation/animation.h"

#include "platform/engine/math/math.h"

namespace kr::skeletal {

void Animation::Apply(const Ref<Skeleton>& skeleton, float lastTime, float time, bool loop,
                      const ListOf<KeyedEvent>& events, float alpha, MixBlend blend,
                      MixDirection direction) const {
  Required(skeleton, "skeleton");
  if (loop && duration > 0) {
    time = Math::Repeat(time, duration);
    // A start at or below zero stays unwrapped, so -1 still lies before an event at 0.
    if (lastTime > 0) lastTime = Math::Repeat(lastTime, duration);
  }
  for (int i = 0; i < timelines->count(); ++i) {
    timelines->Get(i)->Apply(skeleton, lastTime, time, events, alpha, blend, direction);
  }
}

}  // namespace kr::skeletal
