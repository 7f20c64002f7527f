/*
 * Implements the Vector3 operations that need `<cmath>` or a rotation. `Slerp` relies on
 * Quaternion, which in turn calls `Cross`, `Angle` and `Perpendicular` here, so a change to those
 * reaches both types.
 */
#include "platform/engine/math/vector3.h"

#include <cmath>

#include "platform/engine/math/quaternion.h"

namespace kr {

float Vector3::magnitude() const {
  return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
  const float length = magnitude();
  return length > Math::kTolerance && std::isfinite(length) ? *this / length : zero();
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float length = v.magnitude();
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  if (Distance(current, target) <= maxDistance) return target;
  return current + ClampMagnitude(target - current, maxDistance);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  if (from == zero() || to == zero()) return 0;
  // The arc tangent of sine over cosine needs no unit vectors and stays accurate near 0 and 180,
  // where an arc cosine loses precision.
  return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Math::kRadToDeg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto) {
  // Normalising lets `onto` have any length. One too short to have a direction projects everything
  // to zero.
  const Vector3 direction = onto.normalized();
  return direction * Dot(v, direction);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  // Without two directions there is no turn to make, so the blend is a straight line.
  if (a.normalized() == zero() || b.normalized() == zero()) return Lerp(a, b, t);
  const Quaternion turn = Quaternion::Slerp({}, Quaternion::FromToRotation(a, b), t);
  // Halfway from (2, 0, 0) to (0, 4, 0) this gives length 3 at 45 degrees.
  return turn * a.normalized() * Math::Lerp(a.magnitude(), b.magnitude(), t);
}

Vector3 Vector3::Perpendicular(Vector3 v) {
  const Vector3 direction = v.normalized();
  if (direction == zero()) return right();
  // Crossing with a nearly parallel axis would give almost nothing, so a direction close to x uses
  // y instead.
  return Cross(direction, std::abs(direction.x) < 0.9f ? right() : up()).normalized();
}

}  // namespace kr
