#pragma once

#include "platform/packages/gestures/finger_state.h"

namespace kr::gestures {

/// Reads the fingers from the engine's input. Without any, the mouse stands in for one, and while
/// the manager's twist or swipe key is held, for a second: mirrored, or alongside.
class TouchReader : public Extends<TouchReader> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TouchReader", Module::GameFirstPass);

  std::vector<Touch> Read() const;
  int GetTouchCount() const { return static_cast<int>(Read().size()); }

  /// Brings `finger`, or a new state, up to date with the mouse. Null if that finger is not down.
  Ref<FingerState> GetMouseTouch(int index, const Ref<FingerState>& finger) const;
  Vector2 GetSecondFingerPosition() const;

 private:
  std::vector<Touch> ReadMouse() const;
};

}  // namespace kr::gestures
