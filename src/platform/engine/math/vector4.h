/*
 * Defines the four-component vector, with conversions from Vector3 and back to the smaller
 * vectors. It treats its components alike: w takes part in lengths, dot products, blends and
 * negation just as x, y and z do. Code that uses it as a homogeneous point must therefore handle w
 * itself.
 */
#pragma once

#include "platform/engine/math/vector3.h"

namespace kr {

/// Four numbers: a homogeneous point, a tangent or a shader value. Equality is exact.
struct Vector4 {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Vector4", Module::Engine);
  static void Reflect(MemberTable& members);

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  /// Those left out are 0. Not an aggregate, since clang 14 makes none from parentheses.
  constexpr Vector4(float x, float y = 0, float z = 0, float w = 0) : x(x), y(y), z(z), w(w) {}

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

  // The default w of 0 suits a direction, which a 4x4 transform does not translate. Pass 1 for a
  // point.
  static constexpr Vector4 From(Vector3 v, float w = 0) { return {v.x, v.y, v.z, w}; }
  constexpr Vector2 xy() const { return {x, y}; }
  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
  constexpr Vector3 xyz() const { return {x, y, z}; }

  /// Throws for an index that names no component.
  float& operator[](int index) { return this->*kComponents[CheckIndex(index, 4)]; }
  float operator[](int index) const { return this->*kComponents[CheckIndex(index, 4)]; }

  // Counts w too, so (0, 0, 0, 1) has length 1.
  constexpr float sqrMagnitude() const { return Dot(*this, *this); }
  float magnitude() const;
  /// Zero for a vector too short to have a direction.
  Vector4 normalized() const;

  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Multiplies component by component and gives a vector, where `Dot` sums the same products into
  // one number.
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Blends w along with the rest, so two points with w 1 give a point with w 1.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
  }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static Vector4 Min(Vector4 a, Vector4 b);
  static Vector4 Max(Vector4 a, Vector4 b);

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  // Flips w as well. To negate just the spatial part, go through `xyz` and `From`.
  friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
  friend constexpr Vector4 operator*(Vector4 v, float factor) {
    return {v.x * factor, v.y * factor, v.z * factor, v.w * factor};
  }
  friend constexpr Vector4 operator*(float factor, Vector4 v) { return v * factor; }
  friend constexpr Vector4 operator/(Vector4 v, float divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor, v.w / divisor};
  }
  // The compound forms reuse the plain operators, so a change to those carries over here.
  constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
  constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
  constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
  constexpr bool operator==(const Vector4&) const = default;

 private:
  // The order matches the field order, and the four entries match the limit of 4 given to
  // `CheckIndex`; change them together.
  static constexpr float Vector4::*kComponents[] = {&Vector4::x, &Vector4::y, &Vector4::z,
                                                    &Vector4::w};
};

}  // namespace kr
