/*
 * Holds the Vector2 operations that need roots, arc tangents or other `<cmath>` calls, which keeps
 * them out of the constexpr part in the header.
 */
#include "platform/engine/math/vector2.h"

#include <cmath>

namespace kr {

float Vector2::magnitude() const {
  return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
  const float length = magnitude();
  // An infinite or not-a-number length also gives zero, so callers can test for "no direction" by
  // comparing with `zero()`.
  return length > Math::kTolerance && std::isfinite(length) ? *this / length : zero();
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}

Vector2 Vector2::Max(Vector2 a, Vector2 b) {
  return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  const float length = v.magnitude();
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  // Returning the target itself avoids overshoot and rounding, so repeated steps end exactly on
  // it.
  if (Distance(current, target) <= maxDistance) return target;
  return current + ClampMagnitude(target - current, maxDistance);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  return std::abs(SignedAngle(from, to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  if (from == zero() || to == zero()) return 0;
  // From (1, 0) to (0, 1) the cross term is 1 and the dot product 0, which gives 90.
  return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * Math::kRadToDeg;
}

}  // namespace kr
