/*
 * Copies touch values between records and pooled gestures, and resets what a pair has picked.
 */
#include "platform/packages/gestures/finger_state.h"

#include "platform/packages/gestures/gesture.h"

namespace kr::gestures {

Ref<Gesture> TouchRecord::GetGesture() const {
  const Ref<Gesture> gesture = Gesture::Allocate();
  // Assigns just the `TouchRecord` part; the gesture's swipe, pinch and twist values stay as they
  // were.
  static_cast<TouchRecord&>(*gesture) = *this;
  return gesture;
}

void TouchRecord::SetGesture(const Gesture& gesture) {
  *this = gesture;
}

void PairState::ClearPickedObject() {
  pickedObject = oldPickedObject = nullptr;
  pickedCamera = nullptr;
  isUICamera = false;
}

void PairState::ClearPickedUI() {
  pickedUIElement = nullptr;
  isOverUI = false;
}

}  // namespace kr::gestures
