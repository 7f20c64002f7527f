#pragma once

#include "base/type_of.h"
#include "platform/engine/math/vector2.h"

namespace kr {

enum class GuiEventKind { Idle, PointerDown, PointerHeld, PointerUp };
constexpr TypeDecl DeclareType(GuiEventKind) {
  return DeclareEnum("Engine.GuiEventKind", Module::Engine, 3);
}

/// A frame's input as panels see it: one pointer, which is the first finger or else the mouse.
class GuiEvent : public Extends<GuiEvent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.GuiEvent", Module::Engine);

  static Ref<GuiEvent> current();

  bool isPointerDown() const {
    return kind == GuiEventKind::PointerDown || kind == GuiEventKind::PointerHeld;
  }

  GuiEventKind kind = GuiEventKind::Idle;
  Vector2 position;  ///< Pixels from the top left.
  Vector2 scrollDelta;
};

}  // namespace kr
