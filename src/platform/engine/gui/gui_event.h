#pragma once

#include "base/string.h"
#include "base/type_of.h"
#include "platform/engine/input/key_code.h"
#include "platform/engine/math/vector2.h"

namespace kr {

struct Keystroke;

/// What happened. `Used` marks an event that a control has dealt with; `Ignore` is what a control
/// is told of an event that is not its own.
enum class GuiEventKind {
  Idle,
  PointerDown,
  PointerHeld,
  PointerUp,
  KeyDown,
  KeyUp,
  ScrollWheel,
  Used,
  Ignore,
};
constexpr TypeDecl DeclareType(GuiEventKind) {
  return DeclareEnum("Engine.GuiEventKind", Module::Engine, 8);
}

/// The keys held with an event, as flags.
enum class GuiModifiers {
  None = 0,
  Shift = 1,
  Control = 2,
  Alt = 4,
  Command = 8,
  Numeric = 16,
  CapsLock = 32,
  FunctionKey = 64,
};
constexpr TypeDecl DeclareType(GuiModifiers) {
  return DeclareEnum("Engine.GuiModifiers", Module::Engine, 127);
}

enum class GuiPointerKind { Mouse, Touch, Pen };
constexpr TypeDecl DeclareType(GuiPointerKind) {
  return DeclareEnum("Engine.GuiPointerKind", Module::Engine, 2);
}

/// A frame's input as panels see it: one pointer, which is the first finger or else the mouse, and
/// the keys that were struck, one event each.
class GuiEvent : public Extends<GuiEvent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.GuiEvent", Module::Engine);

  GuiEvent() = default;
  /// A copy, which may be changed without changing `other`.
  explicit GuiEvent(const Ref<GuiEvent>& other);

  /// The pointer's state this frame, unless a script has set another for the frame.
  static Ref<GuiEvent> current();
  static void setCurrent(const Ref<GuiEvent>& event);

  /// Hands out the key events of this frame one by one, copied into `into`; false when none is
  /// left.
  static bool PopEvent(const Ref<GuiEvent>& into);
  /// How many of them are left.
  static int GetEventCount();
  /// A key going down, from a text such as "a", "#space" or "^&f1": "#" adds shift, "^" control,
  /// "&" alt and "%" command. An unknown key name gives a key of none.
  static Ref<GuiEvent> KeyboardEvent(const String& key);
  /// The event for one struck key or typed character.
  static Ref<GuiEvent> FromKeystroke(const Keystroke& keystroke);

  bool isPointerDown() const {
    return kind == GuiEventKind::PointerDown || kind == GuiEventKind::PointerHeld;
  }
  bool isKey() const { return kind == GuiEventKind::KeyDown || kind == GuiEventKind::KeyUp; }
  bool isMouse() const;
  bool isScrollWheel() const { return kind == GuiEventKind::ScrollWheel; }

  /// Its kind before it was used.
  GuiEventKind rawKind() const { return kind == GuiEventKind::Used ? usedKind_ : kind; }
  /// Marks it as dealt with, so that the controls after this one leave it alone.
  void Use();
  /// Its kind for that control: key events go only to the control with the keyboard, and while a
  /// control holds the pointer its drag and release go only to it.
  GuiEventKind GetTypeForControl(int controlId) const;

  bool hasModifier(GuiModifiers modifier) const;
  void setModifier(GuiModifiers modifier, bool held);
  bool shift() const { return hasModifier(GuiModifiers::Shift); }
  void setShift(bool held) { setModifier(GuiModifiers::Shift, held); }
  bool control() const { return hasModifier(GuiModifiers::Control); }
  void setControl(bool held) { setModifier(GuiModifiers::Control, held); }
  bool alt() const { return hasModifier(GuiModifiers::Alt); }
  void setAlt(bool held) { setModifier(GuiModifiers::Alt, held); }
  bool command() const { return hasModifier(GuiModifiers::Command); }
  void setCommand(bool held) { setModifier(GuiModifiers::Command, held); }
  bool capsLock() const { return hasModifier(GuiModifiers::CapsLock); }
  void setCapsLock(bool held) { setModifier(GuiModifiers::CapsLock, held); }
  bool functionKey() const { return hasModifier(GuiModifiers::FunctionKey); }
  void setFunctionKey(bool held) { setModifier(GuiModifiers::FunctionKey, held); }
  /// Control or command, whichever the platform's shortcuts use.
  bool actionKey() const { return control() || command(); }

  String ToString() const;

  GuiEventKind kind = GuiEventKind::Idle;
  Vector2 position;  ///< Pixels from the top left.
  /// How far the pointer moved since the frame before.
  Vector2 delta;
  Vector2 scrollDelta;
  /// 0 for the left button and for fingers, 1 for the right, 2 for the middle.
  int button = 0;
  GuiModifiers modifiers = GuiModifiers::None;
  int clickCount = 0;
  /// The character typed, or 0.
  char16_t character = 0;
  KeyCode keyCode = KeyCode::None;
  /// The name of an editing command, such as "Copy", or empty.
  String commandName = "";
  GuiPointerKind pointerKind = GuiPointerKind::Mouse;
  /// The display the pointer is on; there is one.
  int displayIndex = 0;

 private:
  void CopyFrom(const GuiEvent& other);

  GuiEventKind usedKind_ = GuiEventKind::Idle;
};

}  // namespace kr
