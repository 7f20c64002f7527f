#pragma once

#include "base/type_of.h"
#include "platform/engine/math/vector2.h"

namespace kr {

/// Helpers for those who write controls.
struct GuiUtility {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.GuiUtility", Module::Engine);

  /// Panels count pixels from the top left, the screen from the bottom left.
  static Vector2 ScreenToGuiPoint(Vector2 point);
  static Vector2 GuiToScreenPoint(Vector2 point) { return ScreenToGuiPoint(point); }

  /// What a control keeps from frame to frame. Made anew if it has none of that type.
  static Ref<Object> GetStateObject(const Type& type, int controlId);
  /// The same, but null if it has none.
  static Ref<Object> FindStateObject(const Type& type, int controlId);
};

}  // namespace kr
