#pragma once

#include "platform/engine/math/ray.h"

namespace kr {

/// The points whose dot product with the unit `normal` is `-distance`.
struct Plane {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Plane", Module::Engine);
  static void Reflect(MemberTable& members);

  Vector3 normal;
  float distance = 0;

  static Plane FromNormalAndPoint(Vector3 normal, Vector3 point);
  /// The normal faces the side from which the points run clockwise.
  static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c);

  /// Positive on the side that the normal faces.
  constexpr float GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(normal, point) + distance;
  }
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
  /// Whether the ray meets the plane ahead of its origin. `enter` is the distance along the ray:
  /// negative when the plane lies behind, 0 when they are parallel.
  bool Raycast(const Ray& ray, float& enter) const;

  constexpr bool operator==(const Plane&) const = default;
};

}  // namespace kr
