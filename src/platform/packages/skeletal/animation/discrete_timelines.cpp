/*
 * Switches attachments and draw order, and gathers events, none of which can be mixed by degrees.
 * The two posing timelines ask Choose for the value in force and change nothing when it returns
 * null. Alpha plays no part here.
 */
#include "platform/packages/skeletal/animation/discrete_timelines.h"

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

/// The value that the property is to take, or null if it is to stay as it is.
template <class Value>
const Value* Choose(const std::vector<DiscreteKey<Value>>& keys, const Value& setup,
                    const Mixing& mixing) {
  // On the way out the keys are ignored.
  if (mixing.direction == MixDirection::Out) {
    return mixing.blend == MixBlend::OverSetup ? &setup : nullptr;
  }
  // Finds the first key later than the time, so the one before it is in force. With keys at 0, 1
  // and 2, time 1 picks the key at 1.
  const auto next = std::ranges::upper_bound(keys, mixing.time, {}, &DiscreteKey<Value>::time);
  if (next != keys.begin()) return &std::prev(next)->value;
  const bool restores =
      mixing.blend == MixBlend::OverSetup || mixing.blend == MixBlend::OverCurrent;
  return restores ? &setup : nullptr;
}

}  // namespace

void AttachmentTimeline::Pose(Skeleton& skeleton, const Mixing& mixing) const {
  Slot& slot = *skeleton.slots[subject()];
  if (const String* name = Choose(keys, slot.data()->attachmentName, mixing)) slot.Show(*name);
}

void DrawOrderTimeline::Pose(Skeleton& skeleton, const Mixing& mixing) const {
  // Choose may return a pointer to this, so it must outlive the use of the result.
  const std::vector<int> setupOrder;
  const std::vector<int>* order = Choose(keys, setupOrder, mixing);
  if (!order) return;

  const int count = order->empty() ? skeleton.slots->count() : static_cast<int>(order->size());
  skeleton.drawOrder->Resize(count);
  for (int i = 0; i < count; ++i) {
    skeleton.drawOrder->Set(i, skeleton.slots[order->empty() ? i : (*order)[i]]);
  }
}

void EventTimeline::CollectEvents(float after, float until,
                                  GrowableList<Ref<KeyedEvent>>& events) const {
  for (const Ref<KeyedEvent>& event : keys) {
    // Leaving out the start and including the end lets adjoining spans report an event just once.
    if (event->time() > after && event->time() <= until) events.Add(event);
  }
}

}  // namespace kr::skeletal
