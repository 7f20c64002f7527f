#pragma once

#include "platform/engine/math/vector2.h"

namespace kr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

constexpr TypeDecl DeclareType(TouchPhase) {
  return DeclareEnum("Engine.TouchPhase", Module::Engine);
}

/// One finger on the screen during one frame. Positions are pixels from the bottom left corner.
struct Touch {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Touch", Module::Engine);

  bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  float deltaTime = 0;
  /// 2 for the second touch of a double tap.
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Began;
  float pressure = 0;
};

}  // namespace kr
