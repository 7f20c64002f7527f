#pragma once

#include "platform/engine/math/vector2.h"

namespace kr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

constexpr TypeDecl DeclareType(TouchPhase) {
  return DeclareEnum("Engine.TouchPhase", Module::Engine);
}

/// What touched the screen: a finger on it, a remote surface, or a pen.
enum class TouchType { Direct, Indirect, Stylus };

constexpr TypeDecl DeclareType(TouchType) {
  return DeclareEnum("Engine.TouchType", Module::Engine);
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
  /// What the device reported, before any smoothing; for injected touches the same as `position`.
  Vector2 rawPosition;
  /// The pressure of a firm press; 1 where the device measures none.
  float maximumPossiblePressure = 1;
  TouchType type = TouchType::Direct;
  /// In radians, from the screen and around it; a finger counts as upright.
  float altitudeAngle = 1.5707964f;
  float azimuthAngle = 0;
  /// The size of the contact in pixels, and how far off that figure may be.
  float radius = 0;
  float radiusVariance = 0;
};

}  // namespace kr
