#pragma once

#include "platform/packages/skeletal/attachments/attachment.h"
#include "platform/packages/skeletal/attachments/attachment_image.h"
#include "platform/packages/skeletal/geometry/affine.h"

namespace kr::skeletal {

class Bone;

/// An image on a quad. Its corners run clockwise from the bottom left.
class RegionAttachment : public Extends<RegionAttachment, Attachment> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.RegionAttachment", Module::Game);
  static constexpr int kCorners = 4;
  static constexpr int kTriangles[] = {0, 1, 2, 2, 3, 0};

  explicit RegionAttachment(String name) : Extends(std::move(name)) {}

  /// Needed after any change of the placement, the size or the image's sizes.
  void RecomputeOffsets();
  void SetTextureCoordinates(float u, float v, float u2, float v2, bool rotated);
  void WriteWorldVertices(const Ref<Bone>& bone, const Array<float>& output, int offset,
                          int stride) const;

  /// Of the image's centre, on the slot's bone.
  LocalPose placement;
  float width = 0;
  float height = 0;
  AttachmentImage image;
  /// The corners in the bone's space.
  const Array<float> offsets = Array<float>::OfLength(2 * kCorners);
  const Array<float> textureCoordinates = Array<float>::OfLength(2 * kCorners);
};

}  // namespace kr::skeletal
