#pragma once

#include "platform/engine/input/touch.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/packages/gestures/gesture_kinds.h"

namespace kr::gestures {

class Gesture;

/// Where a touch is, how long it has lasted and what lies under it. Positions are pixels.
class TouchRecord : public Extends<TouchRecord> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TouchRecord", Module::GameFirstPass);

  /// A record from the pool with these values.
  Ref<Gesture> GetGesture() const;
  /// Takes over the gesture's values.
  void SetGesture(const Gesture& gesture);
  virtual void Clear() { *this = {}; }

  int fingerIndex = 0;
  int touchCount = 0;
  Vector2 startPosition;
  Vector2 position;
  Vector2 deltaPosition;
  float actionTime = 0;
  float deltaTime = 0;
  Ref<Camera> pickedCamera;
  Ref<GameObject> pickedObject;
  bool isUICamera = false;
  bool isOverUI = false;
  Ref<GameObject> pickedUIElement;
};

/// What the manager knows of one finger while it is down.
class FingerState : public Extends<FingerState, TouchRecord> {
 public:
  static constexpr TypeDecl kType = DeclareClass("FingerState", Module::GameFirstPass);

  void Clear() override { *this = {}; }

  float startTime = 0;
  Vector2 oldPosition;
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Began;
  GestureKind kind = GestureKind::None;
  SwipeDirection oldSwipeDirection = SwipeDirection::None;
};

/// A record for two fingers that act together. The manager keeps only the fingers and the tap time
/// in its own, and shows it to nobody; the rest is there for scripts that track a pair themselves.
class PairState : public Extends<PairState> {
 public:
  static constexpr TypeDecl kType = DeclareClass("PairState", Module::GameFirstPass);

  void ClearPickedObject();
  void ClearPickedUI();

  GestureKind kind = GestureKind::None;
  GestureKind oldKind = GestureKind::None;
  int firstFinger = 0;
  int secondFinger = 0;
  float startTime = 0;
  float actionTime = 0;
  Vector2 startPosition;
  Vector2 position;
  Vector2 deltaPosition;
  Vector2 oldStartPosition;
  float fingerDistance = 0;
  float oldFingerDistance = 0;
  Ref<GameObject> pickedObject;
  Ref<GameObject> oldPickedObject;
  Ref<Camera> pickedCamera;
  bool isUICamera = false;
  bool isOverUI = false;
  Ref<GameObject> pickedUIElement;
  bool dragStarted = false;
  bool swipeStarted = false;
  bool awaitsSecondTap = false;
  float tapTime = 0;
};

}  // namespace kr::gestures
