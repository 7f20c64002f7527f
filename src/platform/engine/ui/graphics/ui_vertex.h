#pragma once

#include <array>

#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"

namespace kr {

/// A corner of a UI triangle, in the space of its graphic.
struct UIVertex {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.UIVertex", Module::Engine);

  Vector3 position;
  Color32 color;
  Vector2 uv;
  /// For a custom material's own use.
  Vector4 extra;
};

/// Bottom left, top left, top right, bottom right.
constexpr std::array<UIVertex, 4> QuadOf(Rect bounds, Rect uv, Color32 color) {
  return {{{{bounds.xMin(), bounds.yMin(), 0}, color, {uv.xMin(), uv.yMin()}, {}},
           {{bounds.xMin(), bounds.yMax(), 0}, color, {uv.xMin(), uv.yMax()}, {}},
           {{bounds.xMax(), bounds.yMax(), 0}, color, {uv.xMax(), uv.yMax()}, {}},
           {{bounds.xMax(), bounds.yMin(), 0}, color, {uv.xMax(), uv.yMin()}, {}}}};
}

}  // namespace kr
