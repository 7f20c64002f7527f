#include "platform/engine/input/input_injector.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 40;

void Enqueue(InputState::Event event) {
  Service<InputState>().pending.push_back(std::move(event));
}

/// For an event that never has to wait.
template <class Change>
void EnqueueChange(Change change) {
  Enqueue([change](InputState& state) {
    change(state);
    return true;
  });
}

bool Flip(InputState::Switch& flipped, bool held) {
  if (flipped.changed) return false;
  flipped.changed = flipped.held != held;
  flipped.held = held;
  return true;
}

void EnqueueMouseButton(int button, bool held) {
  Enqueue([index = CheckIndex(button, Input::kMouseButtonCount), held](InputState& state) {
    state.mousePresent = true;
    return Flip(state.mouseButtons[index], held);
  });
}

Touch* FindTouch(InputState& state, int fingerId) {
  const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

int CountTaps(const InputState& state, Vector2 position) {
  const bool repeats = Time::realtime() - state.lastTapTime <= kMultiTapSeconds &&
                       (position - state.lastTap.position).magnitude() <= kMultiTapPixels;
  return repeats ? state.lastTap.tapCount + 1 : 1;
}

void EnqueueTouchEnd(int fingerId, TouchPhase phase) {
  Enqueue([=](InputState& state) {
    Touch* touch = FindTouch(state, fingerId);
    if (!touch) return true;
    if (touch->phase != TouchPhase::Stationary) return false;
    touch->phase = phase;
    state.lastTap = *touch;
    state.lastTapTime = Time::realtime();
    return true;
  });
}

}  // namespace

void InputInjector::MoveMouse(Vector2 position) {
  Enqueue([=](InputState& state) {
    // A button is pressed and released where the mouse is when the frame begins.
    if (std::ranges::any_of(state.mouseButtons, &InputState::Switch::changed)) return false;
    state.mousePresent = true;
    state.mousePosition = position;
    return true;
  });
}

void InputInjector::PressMouse(int button) {
  EnqueueMouseButton(button, true);
}

void InputInjector::ReleaseMouse(int button) {
  EnqueueMouseButton(button, false);
}

void InputInjector::Click(Vector2 position) {
  MoveMouse(position);
  PressMouse();
  ReleaseMouse();
}

void InputInjector::Scroll(Vector2 delta) {
  EnqueueChange([=](InputState& state) {
    state.mousePresent = true;
    state.scrollDelta += delta;
  });
}

void InputInjector::BeginTouch(int fingerId, Vector2 position, float pressure) {
  Enqueue([=](InputState& state) {
    if (const Touch* earlier = FindTouch(state, fingerId)) return !earlier->isOver();
    if (!state.multiTouchEnabled && !state.touches.empty()) return !state.touches[0].isOver();
    state.touches.push_back({.fingerId = fingerId,
                             .position = position,
                             .tapCount = CountTaps(state, position),
                             .phase = TouchPhase::Began,
                             .pressure = pressure,
                             .rawPosition = position});
    return true;
  });
}

void InputInjector::MoveTouch(int fingerId, Vector2 position) {
  Enqueue([=](InputState& state) {
    Touch* touch = FindTouch(state, fingerId);
    if (!touch || touch->isOver()) return true;
    if (touch->phase == TouchPhase::Began) return false;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->rawPosition = position;
    touch->phase = TouchPhase::Moved;
    return true;
  });
}

void InputInjector::EndTouch(int fingerId) {
  EnqueueTouchEnd(fingerId, TouchPhase::Ended);
}

void InputInjector::CancelTouch(int fingerId) {
  EnqueueTouchEnd(fingerId, TouchPhase::Cancelled);
}

void InputInjector::PressKey(KeyCode key) {
  Enqueue([=](InputState& state) {
    if (!Flip(state.keys[key], true)) return false;
    state.AddKeystroke(key, {});
    return true;
  });
}

void InputInjector::ReleaseKey(KeyCode key) {
  Enqueue([=](InputState& state) { return Flip(state.keys[key], false); });
}

void InputInjector::TapKey(KeyCode key) {
  PressKey(key);
  ReleaseKey(key);
}

void InputInjector::TypeText(std::string_view text) {
  EnqueueChange([units = String(text).ToUtf16()](InputState& state) {
    for (size_t at = 0, length = 0; at < units.size(); at += length) {
      const bool startsPair = (units[at] & 0xFC00) == 0xD800;
      length = startsPair ? 2 : 1;
      state.AddKeystroke(KeyCode::None, units.substr(at, length));
    }
  });
}

void InputInjector::Accelerate(Vector3 acceleration, float deltaTime) {
  EnqueueChange([=](InputState& state) {
    state.acceleration = acceleration;
    state.accelerationEvents.push_back({acceleration, deltaTime});
  });
}

void InputInjector::Turn(Quaternion attitude, Vector3 rotationRate) {
  EnqueueChange([=](InputState& state) { state.gyroscope->Record(attitude, rotationRate); });
}

void InputInjector::PointCompass(float heading) {
  EnqueueChange([=](InputState& state) { state.compass->Record(heading, Time::realtime()); });
}

bool InputInjector::isIdle() {
  return Service<InputState>().pending.empty();
}

}  // namespace kr
