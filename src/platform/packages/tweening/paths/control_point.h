#pragma once

#include "base/string.h"
#include "platform/engine/math/vector3.h"

namespace kr::tweening {

/// The two handles of one cubic segment: `a` shapes how it leaves, `b` how it arrives.
struct ControlPoint {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Tweening.Paths.ControlPoint", Module::Tweening);

  Vector3 a;
  Vector3 b;

  String ToString() const;
  ControlPoint operator+(const Vector3& offset) const { return {a + offset, b + offset}; }
};

}  // namespace kr::tweening
