/*
 * Defines the 2D vector and its whole-number counterpart, the base on which the larger vectors and
 * the rectangles build. Both are small value types: operators take and return copies, and the
 * compound assignments go through the plain operators, so the arithmetic is written once. Simple
 * arithmetic is constexpr and lives here, while operations that need a square root or an angle are
 * declared here and defined in the source file.
 */
#pragma once

#include "base/checks.h"
#include "base/type_decl.h"
#include "platform/engine/math/math.h"

namespace kr {

// A forward declaration is enough, since `Reflect` takes the table by reference.
class MemberTable;

/// A point or direction in the plane. Equality is exact.
struct Vector2 {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Vector2", Module::Engine);
  static void Reflect(MemberTable& members);

  float x = 0;
  float y = 0;

  // Needed because declaring the constructor below suppresses the implicit default one.
  constexpr Vector2() = default;
  /// Those left out are 0. Not an aggregate, since clang 14 makes none from parentheses.
  constexpr Vector2(float x, float y = 0) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  /// Throws for an index that names no component.
  float& operator[](int index) { return this->*kComponents[CheckIndex(index, 2)]; }
  // Returns a copy, so a component of a const vector can be read but not assigned.
  float operator[](int index) const { return this->*kComponents[CheckIndex(index, 2)]; }

  // Avoids the square root, so it suits comparing lengths. Compare it with a squared limit.
  constexpr float sqrMagnitude() const { return Dot(*this, *this); }
  float magnitude() const;
  /// Zero for a vector too short to have a direction.
  Vector2 normalized() const;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // The fraction is not limited: between 0 and 10, a `t` of 1.5 gives 15, where `Lerp` stops at
  // 10.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);
  // Shortens a vector longer than `maxLength` and keeps its direction; a shorter one comes back
  // unchanged.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
  /// In degrees, from 0 to 180.
  static float Angle(Vector2 from, Vector2 to);
  /// In degrees; positive is counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to);

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float factor) {
    return {v.x * factor, v.y * factor};
  }
  friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
  // A zero divisor raises no exception: with IEEE floats the components become infinite or
  // not-a-number. Use `normalized` where the length may be 0.
  friend constexpr Vector2 operator/(Vector2 v, float divisor) {
    return {v.x / divisor, v.y / divisor};
  }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
  // Compares with float rules: 0 equals -0, and a vector with a not-a-number part does not equal
  // itself.
  constexpr bool operator==(const Vector2&) const = default;

 private:
  // Maps an index to a field without pointer arithmetic across members. The order sets what each
  // index means, and the number of entries must match the limit given to `CheckIndex`.
  static constexpr float Vector2::*kComponents[] = {&Vector2::x, &Vector2::y};
};

/// A cell or size on a grid.
struct Vector2Int {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Vector2Int", Module::Engine);
  static void Reflect(MemberTable& members);

  // With no constructor declared this stays an aggregate, filled from braces in the order x, y.
  int x = 0;
  int y = 0;

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
  // Works in plain int, so the products must fit: signed overflow is undefined behaviour.
  friend constexpr Vector2Int operator*(Vector2Int v, int factor) {
    return {v.x * factor, v.y * factor};
  }
  friend constexpr Vector2Int operator*(int factor, Vector2Int v) { return v * factor; }
  constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
  constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
  constexpr Vector2Int& operator*=(int factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace kr
