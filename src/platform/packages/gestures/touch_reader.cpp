/*
 * Supplies the current touches, either the engine's own or one or two made from the mouse. Read
 * chooses the source, ReadMouse builds the fingers from button 0 and the manager's keys, and
 * GetSecondFingerPosition places the second. The reader keeps no state; GetMouseTouch takes the
 * former position from the state it is given.
 */
#include "platform/packages/gestures/touch_reader.h"

#include "platform/engine/input/input.h"
#include "platform/engine/services/screen.h"
#include "platform/packages/gestures/gesture_manager.h"

namespace kr::gestures {
namespace {

// The key is a pointer to a member, so the current manager's setting is read at each call. Without
// a manager no key counts as held.
bool IsHeld(KeyCode GestureManager::*key) {
  return GestureManager::instance() && Input::IsKeyHeld(*GestureManager::instance().*key);
}

}  // namespace

std::vector<Touch> TouchReader::Read() const {
  const Ref<GestureManager> manager = GestureManager::instance();
  const bool simulates = !manager || (manager->simulateTouches && !manager->remoteInput);
  const bool usesMouse = Input::touchCount() == 0 && simulates;
  return usesMouse ? ReadMouse() : Input::touches().ToVector();
}

Ref<FingerState> TouchReader::GetMouseTouch(int index, const Ref<FingerState>& finger) const {
  const std::vector<Touch> touches = ReadMouse();
  if (index < 0 || index >= std::ssize(touches)) return nullptr;
  const Ref<FingerState> state = finger ? finger : New<FingerState>();
  state->fingerIndex = index;
  state->phase = touches[index].phase;
  state->oldPosition = std::exchange(state->position, touches[index].position);
  state->deltaPosition = state->position - state->oldPosition;
  return state;
}

Vector2 TouchReader::GetSecondFingerPosition() const {
  constexpr Vector2 kAlongside = {50, 0};
  const Rect screen = Screen::safeArea();
  // Mirrored through the centre: on a 1000 by 600 area, a mouse at (300, 200) puts it at (700,
  // 400). The twist key wins if both are held.
  return IsHeld(&GestureManager::twistKey)
             ? Vector2{screen.width, screen.height} - Input::mousePosition()
             : Input::mousePosition() + kAlongside;
}

std::vector<Touch> TouchReader::ReadMouse() const {
  // On release the button is no longer held, so this is asked first; otherwise the Ended phase
  // would be lost.
  const bool isReleased = Input::WasMouseButtonReleased(0);
  if (!isReleased && !Input::IsMouseButtonHeld(0)) return {};
  const TouchPhase phase = isReleased                        ? TouchPhase::Ended
                           : Input::WasMouseButtonPressed(0) ? TouchPhase::Began
                                                             : TouchPhase::Moved;
  const Vector2 mouse = Input::mousePosition();
  std::vector<Touch> touches = {
      {.fingerId = 0, .position = mouse, .phase = phase, .rawPosition = mouse}};
  if (IsHeld(&GestureManager::twistKey) || IsHeld(&GestureManager::swipeKey)) {
    const Vector2 second = GetSecondFingerPosition();
    touches.push_back({.fingerId = 1, .position = second, .phase = phase, .rawPosition = second});
  }
  return touches;
}

}  // namespace kr::gestures
