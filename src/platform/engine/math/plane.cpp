/*
 * Builds planes with a unit normal and intersects them with rays.
 */
#include "platform/engine/math/plane.h"

#include <cmath>

namespace kr {

Plane Plane::FromNormalAndPoint(Vector3 normal, Vector3 point) {
  const Vector3 unit = normal.normalized();
  return {unit, -Vector3::Dot(unit, point)};
}

// The order of the points decides which way the normal faces; swapping two flips it.
Plane Plane::FromPoints(Vector3 a, Vector3 b, Vector3 c) {
  return FromNormalAndPoint(Vector3::Cross(b - a, c - a), a);
}

// A ray nearly parallel to the plane sets `enter` to 0; a plane behind the origin leaves it
// negative. Both return false.
bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float approach = Vector3::Dot(ray.direction, normal);
  enter = std::abs(approach) > 1e-7f ? -GetDistanceToPoint(ray.origin) / approach : 0;
  return enter > 0;
}

}  // namespace kr
