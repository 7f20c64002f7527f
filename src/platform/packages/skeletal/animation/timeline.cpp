/*
 * Turns the interface call into the two steps that concrete timelines override: posing, then
 * collecting events.
 */
#include "platform/packages/skeletal/animation/timeline.h"

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {

const Timeline& Timeline::Of(const Ref<ITimeline>& timeline) {
  const Timeline* known = Cast<Timeline>(timeline.object());
  // Reached for null and also for an object that implements the interface without deriving from
  // Timeline.
  if (!known) ThrowNullReference();
  return *known;
}

void Timeline::Apply(const Ref<Skeleton>& skeleton, float lastTime, float time,
                     const ListOf<KeyedEvent>& events, float alpha, MixBlend blend,
                     MixDirection direction) {
  Pose(*Required(skeleton, "skeleton"), {time, alpha, blend, direction});
  if (!events) return;
  if (lastTime > time) {  // A looping animation has started over.
    // Going from 1.5 to 0.25 collects what comes after 1.5, then everything up to 0.25.
    CollectEvents(lastTime, Math::kInfinity, *events);
    lastTime = -Math::kInfinity;
  }
  CollectEvents(lastTime, time, *events);
}

int Timeline::propertyId() const {
  // Relies on Events being the last enumerator. With 15 properties, Shear (3) of bone 2 gets 2 *
  // 15 + 3 = 33.
  constexpr int kProperties = static_cast<int>(KeyedProperty::Events) + 1;
  return subject_ * kProperties + static_cast<int>(property_);
}

}  // namespace kr::skeletal
