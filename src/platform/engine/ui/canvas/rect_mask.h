#pragma once

#include "platform/engine/math/vector4.h"
#include "platform/engine/ui/canvas/ui_behaviour.h"

namespace kr {

class Camera;

/// Shows, and lets pointers hit, the maskable graphics below it only inside its rectangle.
class RectMask : public Extends<RectMask, UIBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.RectMask", Module::EngineUI);
  static void Reflect(MemberTable& members);

  /// Its rectangle without the padding.
  Rect localClipRect() const;
  /// The same in the space of its root canvas, as it clips; its own rectangle without a canvas.
  Rect canvasRect() const;
  /// Pointers reach what it masks only inside its rectangle.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) const;

  /// Left, bottom, right and top.
  Vector4 padding;
  /// The width over which the edges fade.
  Vector2 softness;
};

}  // namespace kr
