#include "platform/engine/input/input.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/input/input_state.h"

namespace kr {
namespace {

InputState& State() {
  return Service<InputState>();
}

const InputState::Switch& MouseButton(int button) {
  return State().mouseButtons[CheckIndex(button, Input::kMouseButtonCount)];
}

InputState::Switch Key(KeyCode key) {
  const auto found = State().keys.find(key);
  return found == State().keys.end() ? InputState::Switch() : found->second;
}

}  // namespace

bool Input::mousePresent() {
  return State().mousePresent;
}

Vector2 Input::mousePosition() {
  return State().mousePosition;
}

Vector2 Input::scrollDelta() {
  return State().scrollDelta;
}

bool Input::IsMouseButtonHeld(int button) {
  return MouseButton(button).held;
}

bool Input::WasMouseButtonPressed(int button) {
  return MouseButton(button).wasPressed();
}

bool Input::WasMouseButtonReleased(int button) {
  return MouseButton(button).wasReleased();
}

int Input::touchCount() {
  return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
  return State().touches[CheckIndex(index, State().touches.size())];
}

Array<Touch> Input::touches() {
  return Array<Touch>::Of(State().touches);
}

bool Input::multiTouchEnabled() {
  return State().multiTouchEnabled;
}

void Input::setMultiTouchEnabled(bool enabled) {
  State().multiTouchEnabled = enabled;
}

bool Input::IsKeyHeld(KeyCode key) {
  return Key(key).held;
}

bool Input::WasKeyPressed(KeyCode key) {
  return Key(key).wasPressed();
}

bool Input::WasKeyReleased(KeyCode key) {
  return Key(key).wasReleased();
}

bool Input::anyKeyHeld() {
  return std::ranges::any_of(State().keys, [](const auto& entry) { return entry.second.held; });
}

bool Input::anyKeyPressed() {
  const auto pressed = [](const InputState::Switch& each) { return each.wasPressed(); };
  return std::ranges::any_of(State().mouseButtons, pressed) ||
         std::ranges::any_of(State().keys,
                             [&](const auto& entry) { return pressed(entry.second); });
}

void Input::ReleaseAll() {
  for (InputState::Switch& button : State().mouseButtons) button = {};
  State().keys.clear();
}

String Input::typedText() {
  std::u16string text;
  for (const Keystroke& keystroke : State().keystrokes) text += keystroke.text;
  return String::FromUtf16(text);
}

std::span<const Keystroke> Input::keystrokes() {
  return State().keystrokes;
}

Vector3 Input::acceleration() {
  return State().acceleration;
}

Array<AccelerationEvent> Input::accelerationEvents() {
  return Array<AccelerationEvent>::Of(State().accelerationEvents);
}

int Input::accelerationEventCount() {
  return static_cast<int>(State().accelerationEvents.size());
}

AccelerationEvent Input::GetAccelerationEvent(int index) {
  return State().accelerationEvents[CheckIndex(index, State().accelerationEvents.size())];
}

bool Input::compensateSensors() {
  return State().compensateSensors;
}

void Input::setCompensateSensors(bool compensate) {
  State().compensateSensors = compensate;
}

Ref<Gyroscope> Input::gyroscope() {
  return State().gyroscope;
}

Ref<Compass> Input::compass() {
  return State().compass;
}

}  // namespace kr
