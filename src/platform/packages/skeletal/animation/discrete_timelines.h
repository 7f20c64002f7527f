#pragma once

#include "platform/packages/skeletal/animation/timeline.h"

namespace kr::skeletal {

// The keys of these timelines must be in order of time.

template <class Value>
struct DiscreteKey {
  float time;
  Value value;
};

/// Keys the name of what a slot shows; null is nothing.
class AttachmentTimeline final : public Timeline {
 public:
  explicit AttachmentTimeline(int slotIndex) : Timeline(KeyedProperty::Attachment, slotIndex) {}

  void Pose(Skeleton& skeleton, const Mixing& mixing) const override;

  std::vector<DiscreteKey<String>> keys;
};

/// Keys the indexes of the slots from back to front; none at all is the setup order.
class DrawOrderTimeline final : public Timeline {
 public:
  DrawOrderTimeline() : Timeline(KeyedProperty::DrawOrder, 0) {}

  void Pose(Skeleton& skeleton, const Mixing& mixing) const override;

  std::vector<DiscreteKey<std::vector<int>>> keys;
};

/// Keys events, and leaves the pose alone.
class EventTimeline final : public Timeline {
 public:
  EventTimeline() : Timeline(KeyedProperty::Events, 0) {}

  void CollectEvents(float after, float until,
                     GrowableList<Ref<KeyedEvent>>& events) const override;

  std::vector<Ref<KeyedEvent>> keys;
};

}  // namespace kr::skeletal
