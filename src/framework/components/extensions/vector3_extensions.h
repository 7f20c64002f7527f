#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// Kept for the scripts that call it.
struct Vector3Extensions {
  static constexpr TypeDecl kType = DeclareStaticClass("Vector3Extensions", Module::Framework);

  /// The vector is a copy, so this has no effect.
  static void Set(Vector3 /*vector*/, Vector2 /*value*/) {}
};

}  // namespace kr
