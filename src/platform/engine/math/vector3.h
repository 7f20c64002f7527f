/*
 * Defines the 3D vector and its whole-number counterpart. As with Vector2, plain arithmetic is
 * constexpr here, and lengths, angles and turns are defined in the source file. `Cross` and `Dot`
 * underlie most of the geometry: angles, projection and mirroring are built from them, and
 * Quaternion uses both to build and apply rotations. Some operations normalise their arguments and
 * others expect unit length, so check which before passing a raw direction.
 */
#pragma once

#include "platform/engine/math/vector2.h"

namespace kr {

/// A point or direction in space: left-handed, with y up and z forward. Equality is exact.
struct Vector3 {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Vector3", Module::Engine);
  static void Reflect(MemberTable& members);

  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  /// Those left out are 0. Not an aggregate, since clang 14 makes none from parentheses.
  constexpr Vector3(float x, float y = 0, float z = 0) : x(x), y(y), z(z) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  // Places a 2D vector in the xy plane, at depth 0 unless told otherwise; `xy` drops the depth
  // again.
  static constexpr Vector3 From(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
  constexpr Vector2 xy() const { return {x, y}; }

  /// Throws for an index that names no component.
  float& operator[](int index) { return this->*kComponents[CheckIndex(index, 3)]; }
  // Returns a copy, unlike the overload above, whose reference can be assigned through.
  float operator[](int index) const { return this->*kComponents[CheckIndex(index, 3)]; }

  constexpr float sqrMagnitude() const { return Dot(*this, *this); }
  float magnitude() const;
  /// Zero for a vector too short to have a direction.
  Vector3 normalized() const;

  // For unit vectors this is the cosine of the angle between them: 1 when they agree, 0 at a right
  // angle, -1 when opposite.
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Clamping `t` keeps the result between the two ends; use `LerpUnclamped` to go beyond them.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  // Lands exactly on the target once it is within `maxDistance`, so it can be called every step
  // until the two are equal.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
  /// In degrees, from 0 to 180.
  static float Angle(Vector3 from, Vector3 to);
  // The size comes from `Angle` and the sign from whether `axis` sides with `Cross(from, to)`.
  // Forward to right about up gives +90, and swapping the two gives -90.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // Perpendicular to both inputs, and zero when they are parallel. Order matters: right crossed
  // with up is forward, while up crossed with right is back.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Project(Vector3 v, Vector3 onto);
  // Removes the part along the normal: (3, 4, 0) with normal up leaves (3, 0, 0). `Project`
  // normalises, so the normal may have any length, and a zero one leaves `v` unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
  // Here `normal` must have length 1, as nothing normalises it. (1, -1, 0) against up becomes (1,
  // 1, 0), but a normal of (0, 2, 0) would give (1, 7, 0).
  static Vector3 Mirror(Vector3 v, Vector3 normal) { return v - 2 * Dot(v, normal) * normal; }
  /// Turns the direction evenly and blends the length.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  /// Some unit vector at a right angle to `v`.
  static Vector3 Perpendicular(Vector3 v);

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
  }
  friend constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }
  // Divides each component without testing the divisor, so a zero one yields infinities or
  // not-a-number parts.
  friend constexpr Vector3 operator/(Vector3 v, float divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
  }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
  constexpr bool operator==(const Vector3&) const = default;

 private:
  // Index 0 is x, 1 is y and 2 is z. A reordering would silently change what the index operators
  // return.
  static constexpr float Vector3::*kComponents[] = {&Vector3::x, &Vector3::y, &Vector3::z};
};

/// A cell or size in a grid of three dimensions.
struct Vector3Int {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Vector3Int", Module::Engine);
  static void Reflect(MemberTable& members);

  // An aggregate, so the braces in the operators below fill x, y and z in this order.
  int x = 0;
  int y = 0;
  int z = 0;

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
  // There is no division for whole-number vectors, so no rounding rule to remember; products must
  // still fit in an int.
  friend constexpr Vector3Int operator*(Vector3Int v, int factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
  }
  friend constexpr Vector3Int operator*(int factor, Vector3Int v) { return v * factor; }
  constexpr Vector3Int& operator+=(Vector3Int other) { return *this = *this + other; }
  constexpr Vector3Int& operator-=(Vector3Int other) { return *this = *this - other; }
  constexpr Vector3Int& operator*=(int factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace kr
