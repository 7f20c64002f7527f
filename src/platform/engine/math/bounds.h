#pragma once

#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/ray.h"

namespace kr {

/// A box along the axes. `extents` is half its size.
struct Bounds {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Bounds", Module::Engine);
  static void Reflect(MemberTable& members);

  Vector3 center;
  Vector3 extents;

  static constexpr Bounds FromCenterAndSize(Vector3 center, Vector3 size) {
    return {center, size / 2};
  }
  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
    return {(min + max) / 2, (max - min) / 2};
  }

  constexpr Vector3 size() const { return extents * 2; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);

  bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
  bool Intersects(const Bounds& other) const;
  bool IntersectRay(const Ray& ray) const;
  Vector3 ClosestPoint(Vector3 point) const;
  float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }
  /// How far the box reaches from its centre along a direction.
  float Reach(Vector3 direction) const;

  constexpr bool operator==(const Bounds&) const = default;
};

/// The upright box around a box that has been transformed.
Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& bounds);

}  // namespace kr
