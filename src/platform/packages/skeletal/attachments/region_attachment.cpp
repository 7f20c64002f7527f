/*
 * Computes an image quad in two stages. RecomputeOffsets stores the corners in the bone's space,
 * and WriteWorldVertices maps those stored corners through the bone's present world transform. A
 * changed placement therefore shows only after the offsets are recomputed.
 */
#include "platform/packages/skeletal/attachments/region_attachment.h"

#include "platform/packages/skeletal/attachments/point_array.h"
#include "platform/packages/skeletal/pose/bone.h"

namespace kr::skeletal {
namespace {

/// In an image's own coordinates, whose y runs downwards.
constexpr Vector2 kImageCorners[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

}  // namespace

void RegionAttachment::RecomputeOffsets() {
  const Affine toBone = Affine::From(placement);
  const PointArray corners(offsets);
  for (int i = 0; i < kCorners; ++i) {
    const Vector2 point = image.KeptToWhole(kImageCorners[i]);
    // Moves the origin to the image's centre and turns y upwards: untrimmed at 100 by 50, corner
    // (0, 1) becomes (-50, -25) before placement.
    corners.Set(i, toBone.MapPoint({(point.x - 0.5f) * width, (0.5f - point.y) * height}));
  }
}

void RegionAttachment::SetTextureCoordinates(float u, float v, float u2, float v2, bool rotated) {
  const PageArea area{u, v, u2, v2, rotated};
  const PointArray corners(textureCoordinates);
  // Uses the same corner order as the offsets, which keeps positions and texture coordinates
  // paired.
  for (int i = 0; i < kCorners; ++i) corners.Set(i, area.Locate(kImageCorners[i]));
}

void RegionAttachment::WriteWorldVertices(const Ref<Bone>& bone, const Array<float>& output,
                                          int offset, int stride) const {
  const Affine& world = Required(bone, "bone")->world();
  const PointArray corners(offsets);
  // Checks the output range before the first corner is written.
  const PointArray written(output, kCorners, offset, stride);
  for (int i = 0; i < kCorners; ++i) written.Set(i, world.MapPoint(corners[i]));
}

}  // namespace kr::skeletal
