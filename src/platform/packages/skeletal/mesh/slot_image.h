#pragma once

#include "platform/packages/skeletal/attachments/attachment_image.h"
#include "platform/packages/skeletal/attachments/point_array.h"
#include "platform/packages/skeletal/pose/slot.h"

namespace kr {
class Material;
}  // namespace kr

namespace kr::skeletal {

/// The image that an attachment draws, be it a region or a mesh. Good while that is unchanged.
class SlotImage {
 public:
  /// Empty for null and for the kinds of attachment that draw nothing.
  static std::optional<SlotImage> Of(const Attachment* attachment);

  int vertexCount() const { return textureCoordinates.count(); }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  Ref<Material> material() const;
  void CollectWorldVertices(const Slot& slot, std::vector<Vector2>& output) const;

  const Attachment& attachment;
  const AttachmentImage& image;
  PointArray textureCoordinates;
  /// Not checked against the number of vertices.
  std::span<const int> triangles;
};

}  // namespace kr::skeletal
