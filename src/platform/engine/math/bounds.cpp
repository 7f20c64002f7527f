/*
 * Grows, transforms and tests boxes, either by clamping points to their corners or by measuring
 * their reach along a direction. The point and overlap tests both come down to `ClosestPoint`.
 */
#include "platform/engine/math/bounds.h"

#include <algorithm>
#include <cmath>

namespace kr {

void Bounds::Encapsulate(Vector3 point) {
  Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

float Bounds::Reach(Vector3 direction) const {
  return std::abs(extents.x * direction.x) + std::abs(extents.y * direction.y) +
         std::abs(extents.z * direction.z);
}

// Each matrix row gives one world axis in the box's own terms, so the reach along it is the new
// half size. A cube with extents of 1, turned 45 degrees about z, gets 0.707 + 0.707 = 1.414 in x.
Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& bounds) {
  return {matrix.MultiplyPoint3x4(bounds.center),
          {bounds.Reach({matrix.m00, matrix.m01, matrix.m02}),
           bounds.Reach({matrix.m10, matrix.m11, matrix.m12}),
           bounds.Reach({matrix.m20, matrix.m21, matrix.m22})}};
}

// Growing this box by the other's extents lets the other shrink to its centre. Boxes that only
// touch count.
bool Bounds::Intersects(const Bounds& other) const {
  return Bounds{center, extents + other.extents}.Contains(other.center);
}

bool Bounds::IntersectRay(const Ray& ray) const {
  // Starting at 0 rules out boxes behind the origin and lets a ray that starts inside hit.
  float enter = 0;
  float leave = Math::kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = min()[axis] - ray.origin[axis];
    const float toMax = max()[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // Such a ray never crosses this pair of faces, and on a face the division would be 0 / 0.
    if (speed == 0) {
      if (toMin > 0 || toMax < 0) return false;
      continue;
    }
    enter = std::max(enter, std::min(toMin / speed, toMax / speed));
    leave = std::min(leave, std::max(toMin / speed, toMax / speed));
  }
  return enter <= leave;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
  return Vector3::Min(Vector3::Max(point, min()), max());
}

}  // namespace kr
