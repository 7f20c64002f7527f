/*
 * Keeps the items that lie on a camera's layers and touch its frustum, and fills in what later
 * sorting needs. Add does both in one pass; a list made without a camera has no frustum and tests
 * layers alone.
 */
#include "platform/engine/rendering/commands/draw_list.h"

#include "base/arithmetic.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

Frustum Frustum::Of(const Matrix4x4& viewProjection) {
  Frustum frustum;
  for (int side = 0; side < 6; ++side) {
    const float sign = side % 2 == 0 ? 1 : -1;
    // Each pair of sides bounds one clip axis by w: side 2 is row 3 plus row 1 (y >= -w), side 3
    // is row 3 minus row 1 (y <= w).
    const Vector4 plane = viewProjection.GetRow(3) + sign * viewProjection.GetRow(side / 2);
    // Unit normals make distances comparable with the reach of a box.
    const float length = plane.xyz().magnitude();
    frustum.planes[side] = {plane.xyz() / length, plane.w / length};
  }
  return frustum;
}

bool Frustum::Overlaps(const Bounds& bounds) const {
  for (const Plane& plane : planes) {
    // Only a box wholly behind one plane is dropped, so one near a corner may pass unseen.
    if (plane.GetDistanceToPoint(bounds.center) < -bounds.Reach(plane.normal)) return false;
  }
  return true;
}

DrawList::DrawList(const Ref<Camera>& camera, int layerMask, const Frustum& frustum)
    : camera_(camera), layerMask_(layerMask), frustum_(frustum) {}

bool DrawList::Shows(int layer) const {
  return (layerMask_ & ShiftLeft(1, layer)) != 0;
}

void DrawList::ReplaceMaterials(const Ref<Material>& replacement, const std::string& tag) {
  if (!tag.empty()) {
    // Must run before the replacement, which overwrites the materials whose tags are read here.
    std::erase_if(items_, [&](const DrawItem& item) { return item.material->GetTag(tag).empty(); });
  }
  for (DrawItem& item : items_) item.material = replacement;
}

bool DrawList::Add(DrawItem item) {
  if (!item.mesh || !item.material) return false;
  // Counted ahead of the layer and frustum tests, so culled items are included.
  ++offered_;
  if (!Shows(item.layer)) return false;
  const Bounds bounds = TransformBounds(item.matrix, item.mesh->bounds());
  if (frustum_ && !frustum_->Overlaps(bounds)) return false;

  if (item.queue < 0) item.queue = item.material->renderQueue();
  if (!item.sortPoint) item.sortPoint = bounds.center;
  item.worldBounds = bounds;
  items_.push_back(std::move(item));
  return true;
}

}  // namespace kr
