#pragma once

#include "platform/packages/gestures/finger_state.h"

namespace kr {
class RectTransform;
}

namespace kr::gestures {

/// What a gesture event hands its listeners. It is cleared and used again once they have returned.
class Gesture : public Extends<Gesture, TouchRecord> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Gesture", Module::GameFirstPass);

  static Ref<Gesture> Allocate();
  static void Recycle(const Ref<Gesture>& gesture);
  void Clear() override { *this = {}; }

  /// The point under the touch at that distance from the camera, or as far away as `reference`.
  Vector3 ToWorldPoint(float depth) const;
  Vector3 ToWorldPoint(Vector3 reference) const;
  /// Of the swipe vector, in degrees anticlockwise from the right.
  float GetSlideAngle() const;
  /// From 0 to 1 across the screen.
  Vector2 GetNormalizedPosition() const;

  // These look at the scene as it is now, not as it was picked.
  bool IsOverUIElement() const { return FindUIElement() != nullptr; }
  bool IsOverRect(const Ref<RectTransform>& rect, const Ref<Camera>& camera) const;
  Ref<GameObject> FindUIElement() const;
  Ref<GameObject> FindObject() const;

  SwipeDirection swipeDirection = SwipeDirection::None;
  float swipeLength = 0;
  Vector2 swipeVector;
  float pinchDelta = 0;
  float twistAngle = 0;
  float fingerDistance = 0;
};

}  // namespace kr::gestures
