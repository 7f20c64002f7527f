/*
 * Answers questions about the user's input from one shared InputState service. The methods hold
 * nothing themselves: they read or set that state, so an answer changes as soon as the state does.
 * Named buttons and axes are passed on to the state's InputAxes, which is handed the whole state
 * because it reads the keys and mouse from there. Keys and mouse buttons are both kept as switches
 * that tell held, pressed and released apart.
 */
#include "platform/engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "base/service.h"
#include "platform/engine/input/input_state.h"

namespace kr {
namespace {

InputState& State() {
  return Service<InputState>();
}

const InputState::Switch& MouseButton(int button) {
  // The index passes through CheckIndex before it is used; valid buttons are 0 to 2.
  return State().mouseButtons[CheckIndex(button, Input::kMouseButtonCount)];
}

// Looks the key up without adding it, so asking about a key leaves the map as it was. A key
// without an entry reads as a default Switch, which is why the result is a value and not a
// reference.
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
  // Valid indices run from 0 to touchCount() - 1; with no touches there is none.
  return State().touches[CheckIndex(index, State().touches.size())];
}

Array<Touch> Input::touches() {
  return Array<Touch>::Of(State().touches);
}

bool Input::multiTouchEnabled() {
  return State().multiTouchEnabled;
}

void Input::setMultiTouchEnabled(bool enabled) {
  // Sets the flag only; touches already in the list stay there.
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

bool Input::IsButtonHeld(std::string_view name) {
  return State().axes.IsHeld(State(), name);
}

bool Input::WasButtonPressed(std::string_view name) {
  return State().axes.WasPressed(State(), name);
}

bool Input::WasButtonReleased(std::string_view name) {
  return State().axes.WasReleased(State(), name);
}

float Input::GetAxis(std::string_view name) {
  // For key axes this is the value that the last InputAxes::Advance left, so it stays the same
  // until the next one or a reset.
  return State().axes.Value(State(), name);
}

float Input::GetAxisRaw(std::string_view name) {
  return State().axes.RawValue(State(), name);
}

void Input::ResetAxes() {
  // The keys must go too: with one still held, the next Advance would move its axis away from rest
  // again.
  ReleaseAll();
  State().axes.Reset();
}

bool Input::simulateMouseWithTouches() {
  return State().simulateMouseWithTouches;
}

void Input::setSimulateMouseWithTouches(bool simulate) {
  State().simulateMouseWithTouches = simulate;
}

bool Input::backButtonLeavesApp() {
  return State().backButtonLeavesApp;
}

void Input::setBackButtonLeavesApp(bool leaves) {
  State().backButtonLeavesApp = leaves;
}

DeviceOrientation Input::deviceOrientation() {
  // Below this length the reading is too weak to tell which way is down.
  constexpr float kLeastGravity = 0.5f;
  const Vector3 pull = State().acceleration;
  // A pull of (0, -0.4, 0) is too short and gives Unknown.
  if (pull.magnitude() < kLeastGravity) return DeviceOrientation::Unknown;
  const float x = std::abs(pull.x);
  const float y = std::abs(pull.y);
  const float z = std::abs(pull.z);
  using enum DeviceOrientation;
  // The longest component decides, and its sign picks the side: (0, -1, 0) is Portrait. Ties go to
  // z, then y, so (0, -0.7, -0.7) is FaceUp.
  if (z >= x && z >= y) return pull.z < 0 ? FaceUp : FaceDown;
  if (y >= x) return pull.y < 0 ? Portrait : PortraitUpsideDown;
  return pull.x < 0 ? LandscapeLeft : LandscapeRight;
}

IMECompositionMode Input::imeCompositionMode() {
  return State().imeCompositionMode;
}

void Input::setImeCompositionMode(IMECompositionMode mode) {
  State().imeCompositionMode = mode;
}

Vector2 Input::compositionCursorPosition() {
  return State().compositionCursorPosition;
}

void Input::setCompositionCursorPosition(Vector2 position) {
  State().compositionCursorPosition = position;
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
  // Dropping the entries is enough, since Key reads a missing one as a default Switch. The mouse
  // buttons have fixed places and are overwritten instead.
  State().keys.clear();
}

String Input::typedText() {
  std::u16string text;
  // Joins the UTF-16 text before converting it, so that a surrogate pair split between two
  // keystrokes still makes one character.
  for (const Keystroke& keystroke : State().keystrokes) text += keystroke.text;
  return String::FromUtf16(text);
}

std::span<const Keystroke> Input::keystrokes() {
  // A view into the state, not a copy: do not hold on to it after the keystrokes change.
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
  // Checked like a touch's index, against the number of readings now in the list.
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
