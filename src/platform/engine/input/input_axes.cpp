/*
 * Maps axis and button names to keys, mouse buttons and mouse movement. The constructor fills the
 * table, and every query finds its row by name and reads the InputState it is given. The one thing
 * that builds up over time is the smoothed value of key axes: Advance moves it towards what Raw
 * reports, Value returns it and Reset clears it. Mouse axes skip the smoothing and are computed
 * when asked for.
 */
#include "platform/engine/input/input_axes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/exception.h"
#include "platform/engine/input/input_state.h"

namespace kr {
namespace {

// Units a second at which a key axis follows its keys, and at which it falls back to rest.
constexpr float kSensitivity = 3;
constexpr float kGravity = 3;
// Mouse axes count this much for each pixel or scroll step.
constexpr float kMouseScale = 0.1f;

bool AnyHeld(const InputState& state, const std::vector<KeyCode>& keys) {
  return std::ranges::any_of(keys, [&](KeyCode key) {
    const auto found = state.keys.find(key);
    // A key without an entry counts as not held, and an empty list gives false.
    return found != state.keys.end() && found->second.held;
  });
}

/// The switches of a button: its positive keys and its mouse button.
template <class Test>
bool AnySwitch(const InputState& state, const InputAxes::Axis& axis, Test test) {
  const bool byKey = std::ranges::any_of(axis.positive, [&](KeyCode key) {
    const auto found = state.keys.find(key);
    // std::invoke lets the test be a lambda or a pointer to one of Switch's methods.
    return found != state.keys.end() && std::invoke(test, found->second);
  });
  return byKey ||
         (axis.mouseButton >= 0 && std::invoke(test, state.mouseButtons[axis.mouseButton]));
}

}  // namespace

InputAxes::InputAxes() {
  using enum KeyCode;
  // Each row gives the negative keys, then the positive ones, then the mouse button if it has one:
  // Fire1 answers to Control and mouse button 0.
  axes_ = {
      {"Horizontal", Source::Keys, {Left, A}, {Right, D}},
      {"Vertical", Source::Keys, {Down, S}, {Up, W}},
      {"Fire1", Source::Keys, {}, {Control}, 0},
      {"Fire2", Source::Keys, {}, {Alt}, 1},
      {"Fire3", Source::Keys, {}, {Shift}, 2},
      {"Jump", Source::Keys, {}, {Space}},
      {"Submit", Source::Keys, {}, {Enter}},
      {"Cancel", Source::Keys, {}, {Escape}},
      {"Mouse X", Source::MouseX},
      {"Mouse Y", Source::MouseY},
      {"Mouse ScrollWheel", Source::Scroll},
  };
}

const InputAxes::Axis& InputAxes::Find(std::string_view name) const {
  const auto found = std::ranges::find(axes_, name, &Axis::name);
  // The match is exact, including case and spaces.
  if (found == axes_.end()) throw ArgumentException(fmt::format("No axis is named '{}'.", name));
  return *found;
}

float InputAxes::Raw(const InputState& state, const Axis& axis) const {
  switch (axis.source) {
    case Source::MouseX:
      // Not limited to 1: a move of 20 pixels gives 2.
      return state.mouseDelta.x * kMouseScale;
    case Source::MouseY:
      return state.mouseDelta.y * kMouseScale;
    case Source::Scroll:
      return state.scrollDelta.y * kMouseScale;
    case Source::Keys:
      break;
  }
  // A negative number means no mouse button, so it is tested before indexing.
  const bool button = axis.mouseButton >= 0 && state.mouseButtons[axis.mouseButton].held;
  // Several keys for one direction still count as 1, and opposite directions held together cancel
  // out to 0.
  return static_cast<float>(AnyHeld(state, axis.positive) || button) -
         static_cast<float>(AnyHeld(state, axis.negative));
}

float InputAxes::Value(const InputState& state, std::string_view name) const {
  const Axis& axis = Find(name);
  return axis.source == Source::Keys ? axis.value : Raw(state, axis);
}

float InputAxes::RawValue(const InputState& state, std::string_view name) const {
  return Raw(state, Find(name));
}

bool InputAxes::IsHeld(const InputState& state, std::string_view name) const {
  return AnySwitch(state, Find(name), [](const InputState::Switch& each) { return each.held; });
}

bool InputAxes::WasPressed(const InputState& state, std::string_view name) const {
  return AnySwitch(state, Find(name), &InputState::Switch::wasPressed);
}

/// Only when the last of its switches has let go.
bool InputAxes::WasReleased(const InputState& state, std::string_view name) const {
  // Letting go of Control while mouse button 0 is held does not release Fire1.
  return AnySwitch(state, Find(name), &InputState::Switch::wasReleased) && !IsHeld(state, name);
}

void InputAxes::Advance(const InputState& state, float seconds) {
  for (Axis& axis : axes_) {
    if (axis.source != Source::Keys) continue;
    const float target = Raw(state, axis);
    // Turning round starts from rest instead of first falling back: at 0.8 with a target of -1, a
    // step of 0.1 seconds ends at -0.3.
    if (target != 0 && axis.value * target < 0) axis.value = 0;
    const float speed = target == 0 ? kGravity : kSensitivity;
    // A negative time counts as none; otherwise the value would move away from its target.
    const float step = speed * std::max(seconds, 0.0f);
    // Stops at the target: 0.9 plus a step of 0.3 gives 1. From rest, a held key takes a third of
    // a second to get there.
    axis.value = axis.value < target ? std::min(axis.value + step, target)
                                     : std::max(axis.value - step, target);
  }
}

void InputAxes::Reset() {
  for (Axis& axis : axes_) axis.value = 0;
}

}  // namespace kr
