/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and blends them.
 * glm does the trigonometry and the matrix work, and FromGlm normalises what comes back, so a
 * result with no usable length becomes the identity. The direction-based builders fall back on
 * AngleAxis, and the clamped blends limit the fraction and pass it to their unclamped twins.
 */
#include "platform/engine/math/quaternion.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace kr {

namespace {

glm::quat ToGlm(Quaternion q) {
  // glm's constructor takes w first, while Quaternion declares it last.
  return {q.w, q.x, q.y, q.z};
}

glm::vec3 ToGlm(Vector3 v) {
  return {v.x, v.y, v.z};
}

Quaternion FromGlm(glm::quat q) {
  return Quaternion{q.x, q.y, q.z, q.w}.normalized();
}

/// Rounding noise just below zero reads as 0, not as almost a full turn.
float ToPositiveDegrees(double radians) {
  // For example, -90 becomes 270, while -0.00005 becomes 0.
  const auto degrees = static_cast<float>(glm::degrees(radians));
  return degrees < -1e-4f ? degrees + 360 : std::fmax(degrees, 0.f);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
  return AngleAxis(angles.y, Vector3::up()) * AngleAxis(angles.x, Vector3::right()) *
         AngleAxis(angles.z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const Vector3 unit = axis.normalized();
  if (angle == 0 || unit == Vector3::zero()) return identity();
  return FromGlm(glm::angleAxis(angle * Math::kDegToRad, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.normalized();
  const Vector3 right = Vector3::Cross(up.normalized(), forward).normalized();
  // The cross product vanishes when `up` runs along `forward` or either is zero. The roll is then
  // undefined, so the direct turn from +z is used.
  if (right == Vector3::zero()) return FromToRotation(Vector3::forward(), forward);
  const glm::mat3 axes(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward));
  return FromGlm(glm::quat_cast(axes));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = from.normalized();
  to = to.normalized();
  const Vector3 axis = Vector3::Cross(from, to).normalized();
  // Opposite directions have a zero cross product but still need a half turn, so a perpendicular
  // axis stands in. For equal directions the angle is 0 and the axis does not matter.
  return AngleAxis(Vector3::Angle(from, to),
                   axis == Vector3::zero() ? Vector3::Perpendicular(from) : axis);
}

Vector3 Quaternion::eulerAngles() const {
  // Column 2 is the turned forward axis: its y gives the pitch, its x and z the yaw. This undoes
  // the turn order of `Euler`, so the two must change together.
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(normalized()))));
  const double level = std::hypot(m[2][0], m[2][2]);
  const float pitch = ToPositiveDegrees(std::atan2(-m[2][1], level));
  // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
  if (level < 1e-5) return {pitch, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])),
          ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  // Catches a zero, subnormal, infinite or not-a-number length before the division.
  if (!std::isnormal(length)) return identity();
  return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion unit = normalized();
  const Vector3 scaledAxis{unit.x, unit.y, unit.z};
  const float sine = scaledAxis.magnitude();
  angle = 2 * std::atan2(sine, unit.w) * Math::kRadToDeg;
  axis = sine > 0 ? scaledAxis / sine : Vector3::right();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float angle = 0;
  Vector3 axis;
  (Inverse(a) * b).ToAngleAxis(angle, axis);
  // A quaternion and its negative are the same rotation, so a turn of 350 counts as 10.
  return std::fmin(angle, std::abs(360 - angle));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Math::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // A negative dot product flips `b` to its equivalent negative, which lies nearer to `a`.
  return FromGlm(ToGlm(a) * (1 - t) + ToGlm(b) * (Math::Sign(Dot(a, b)) * t));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  return FromGlm(glm::slerp(ToGlm(a.normalized()), ToGlm(b.normalized()), t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, the fraction is 1/3.
  return angle <= maxAngle ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

}  // namespace kr
