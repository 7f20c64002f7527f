#pragma once

#include "base/type_of.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// Draws outlines on the ground for the current frame. A centre's height is ignored.
class DebugDrawUtil : public Extends<DebugDrawUtil> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DebugDrawUtil", Module::Framework);

  static void DrawCircle(Vector3 center, float radius, Color color);
  static void DrawRect(Vector3 center, float sizeX, float sizeZ, Color color);
};

}  // namespace kr
