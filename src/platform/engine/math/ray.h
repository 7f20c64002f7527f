#pragma once

#include "platform/engine/math/vector3.h"

namespace kr {

/// A half-line. Distances along it are in world units when `direction` has length 1.
struct Ray {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Ray", Module::Engine);
  static void Reflect(MemberTable& members);

  Vector3 origin;
  Vector3 direction;

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  /// Unlike `==`, holds between two rays with the same not-a-number parts, so that a ray can key
  /// a table; `HashCode` agrees with it.
  bool Equals(const Ray& other) const;
  int HashCode() const;

  constexpr bool operator==(const Ray&) const = default;
};

}  // namespace kr
