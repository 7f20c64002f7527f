#pragma once

#include "platform/engine/input/input.h"
#include "platform/engine/ui/canvas/ui_behaviour.h"

namespace kr {

/// Where an input module reads its input: the engine's own, unless a derived class says otherwise.
class InputSource : public Extends<InputSource, UIBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Events.InputSource", Module::EngineUI);

  virtual bool mousePresent() const { return Input::mousePresent(); }
  virtual Vector2 mousePosition() const { return Input::mousePosition(); }
  virtual Vector2 scrollDelta() const { return Input::scrollDelta(); }
  virtual bool WasMouseButtonPressed(int button) const {
    return Input::WasMouseButtonPressed(button);
  }
  virtual bool WasMouseButtonReleased(int button) const {
    return Input::WasMouseButtonReleased(button);
  }
  virtual bool IsMouseButtonHeld(int button) const { return Input::IsMouseButtonHeld(button); }

  virtual int touchCount() const { return Input::touchCount(); }
  virtual Touch GetTouch(int index) const { return Input::GetTouch(index); }

  virtual bool multiTouchEnabled() const { return Input::multiTouchEnabled(); }
  /// Touches may be injected on any machine, so there always are some.
  virtual bool touchSupported() const { return true; }

  /// "Horizontal" and "Vertical" from the arrow keys held, from -1 to 1; any other axis is 0.
  virtual float GetAxisRaw(const String& axis) const;
  /// "Submit" is Enter and "Cancel" is Escape; any other button is never pressed.
  virtual bool GetButtonDown(const String& button) const;

  virtual bool WasKeyPressed(KeyCode key) const { return Input::WasKeyPressed(key); }
  virtual bool IsKeyHeld(KeyCode key) const { return Input::IsKeyHeld(key); }
  /// What was typed this frame.
  virtual String typedText() const { return Input::typedText(); }
};

}  // namespace kr
