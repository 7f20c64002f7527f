#pragma once

#include "platform/engine/math/vector3.h"

namespace kr {

/// A rotation. Angles are in degrees; Euler angles turn about z first, then x, then y. Input that
/// names no rotation (a zero axis, say) gives the identity.
struct Quaternion {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Quaternion", Module::Engine);
  static void Reflect(MemberTable& members);

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static constexpr Quaternion identity() { return {}; }
  static Quaternion Euler(Vector3 angles);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  static Quaternion AngleAxis(float angle, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  /// Each from 0 to 360.
  Vector3 eulerAngles() const;
  Quaternion normalized() const;
  void ToAngleAxis(float& angle, Vector3& axis) const;

  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Angle(Quaternion a, Quaternion b);
  /// The blends take the shorter way round.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

  /// Turns by `b` first, then by `a`.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 side = 2 * Vector3::Cross(axis, v);
    return v + q.w * side + Vector3::Cross(axis, side);
  }
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace kr
