#pragma once

#include "base/string.h"
#include "base/type_of.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace kr {

/// Which controls may take the keyboard's focus.
enum class GuiFocus { Keyboard, Passive };
constexpr TypeDecl DeclareType(GuiFocus) {
  return DeclareEnum("Engine.GuiFocus", Module::Engine, 1);
}

/// Helpers for those who write controls.
struct GuiUtility {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.GuiUtility", Module::Engine);

  /// Panels count pixels from the top left, the screen from the bottom left.
  static Vector2 ScreenToGuiPoint(Vector2 point);
  static Vector2 GuiToScreenPoint(Vector2 point) { return ScreenToGuiPoint(point); }
  static Rect ScreenToGuiRect(Rect rect);
  static Rect GuiToScreenRect(Rect rect) { return ScreenToGuiRect(rect); }
  /// The rectangle grown to whole pixels, so that what is drawn in it stays sharp.
  static Rect AlignRectToDevice(Rect rect);

  /// A new number for a control, counted afresh every frame, so that a control that is drawn in
  /// the same order gets the same number each frame. A hint or a place tell the numbers of two
  /// kinds of control apart.
  static int GetControlId(GuiFocus focus);
  static int GetControlId(int hint, GuiFocus focus);
  static int GetControlId(int hint, GuiFocus focus, Rect place);

  /// The control that holds the pointer, and the one that has the keyboard; 0 for none.
  static int hotControl();
  static void setHotControl(int controlId);
  static int keyboardControl();
  static void setKeyboardControl(int controlId);
  static bool HasKeyFocus(int controlId) {
    return controlId != 0 && keyboardControl() == controlId;
  }

  /// Skips the panels that have not drawn yet this frame.
  static void ExitGui();
  /// Whether that was asked for in this frame.
  static bool hasExited();

  /// The text that copy and paste share. There is no system clipboard here, so it is shared
  /// within the process only.
  static String systemCopyBuffer();
  static void setSystemCopyBuffer(const String& text);

  /// What a control keeps from frame to frame. Made anew if it has none of that type.
  static Ref<Object> GetStateObject(const Type& type, int controlId);
  /// The same, but null if it has none.
  static Ref<Object> FindStateObject(const Type& type, int controlId);
};

}  // namespace kr
