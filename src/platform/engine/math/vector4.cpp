/*
 * Implements the length-based and componentwise operations that Vector4 needs `<cmath>` for.
 */
#include "platform/engine/math/vector4.h"

#include <cmath>

namespace kr {

float Vector4::magnitude() const {
  return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
  const float length = magnitude();
  // The length includes w, so normalising a homogeneous point rescales its w as well.
  return length > Math::kTolerance && std::isfinite(length) ? *this / length : zero();
}

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
  // `fmin` ignores a not-a-number when the other operand is a number.
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
}

Vector4 Vector4::Max(Vector4 a, Vector4 b) {
  return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
}

}  // namespace kr
