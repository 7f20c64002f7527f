#pragma once

#include "platform/engine/math/vector2.h"

namespace kr::skeletal {

/// Where something sits in its parent's space. Angles are in degrees, counter-clockwise; each
/// shear turns its own axis on top of the rotation.
struct LocalPose {
  float x = 0;
  float y = 0;
  float rotation = 0;
  float scaleX = 1;
  float scaleY = 1;
  float shearX = 0;
  float shearY = 0;
};

/// A map of the plane: the matrix with rows (a, b) and (c, d), then a shift by (x, y).
struct Affine {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float x = 0;
  float y = 0;

  static Affine From(const LocalPose& pose);
  static constexpr Affine FromAxes(Vector2 xAxis, Vector2 yAxis, Vector2 origin = {}) {
    return {xAxis.x, yAxis.x, xAxis.y, yAxis.y, origin.x, origin.y};
  }

  constexpr Vector2 xAxis() const { return {a, c}; }
  constexpr Vector2 yAxis() const { return {b, d}; }
  constexpr Vector2 origin() const { return {x, y}; }
  constexpr float determinant() const { return a * d - b * c; }

  constexpr Vector2 MapDirection(Vector2 v) const { return xAxis() * v.x + yAxis() * v.y; }
  constexpr Vector2 MapPoint(Vector2 point) const { return MapDirection(point) + origin(); }
  constexpr Affine WithOrigin(Vector2 point) const { return {a, b, c, d, point.x, point.y}; }
  /// The same origin, with both axes turned.
  Affine Turned(float degrees) const;

  /// All zero for a map that flattens the plane.
  Affine Inverse() const;
  /// The pose without x shear that gives this map. A mirror shows as a negative y scale.
  LocalPose ToPose() const;

  /// `inner` first, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return FromAxes(outer.MapDirection(inner.xAxis()), outer.MapDirection(inner.yAxis()),
                    outer.MapPoint(inner.origin()));
  }
};

/// The unit vector at that angle from the x axis.
Vector2 DirectionAt(float degrees);
float AngleOf(Vector2 direction);

/// Positive if `b` lies counter-clockwise of `a`.
constexpr float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

/// `v` after a counter-clockwise quarter turn.
constexpr Vector2 LeftOf(Vector2 v) {
  return {-v.y, v.x};
}

}  // namespace kr::skeletal
