#pragma once

#include "platform/packages/skeletal/animation/key_curve.h"
#include "platform/packages/skeletal/animation/timeline.h"
#include "platform/packages/skeletal/attachments/vertex_attachment.h"

namespace kr::skeletal {

/// Keys a few numbers of one bone, slot or constraint.
class ValueTimeline final : public Timeline {
 public:
  /// How many numbers a key of that property holds.
  static int ChannelsOf(KeyedProperty property);

  /// `index` is the place of the bone, slot or constraint in the skeleton's list of those.
  ValueTimeline(KeyedProperty property, int index)
      : Timeline(property, index), keys(ChannelsOf(property)) {}

  void Pose(Skeleton& skeleton, const Mixing& mixing) const override;

  KeyCurve keys;
};

/// Keys how far each vertex of one attachment is moved while a slot shows it.
class DeformTimeline final : public Timeline {
 public:
  DeformTimeline(int slotIndex, const Ref<VertexAttachment>& attachment)
      : Timeline(KeyedProperty::Deform, attachment->id()),
        keys(attachment->worldVertexLength),
        slotIndex_(slotIndex),
        attachment_(attachment) {}

  void Pose(Skeleton& skeleton, const Mixing& mixing) const override;

  KeyCurve keys;

 private:
  int slotIndex_;
  Ref<VertexAttachment> attachment_;
};

}  // namespace kr::skeletal
