#include "platform/engine/input/input_state.h"

#include "platform/engine/scene/engine.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

void ForgetLastFrame(InputState& state) {
  state.scrollDelta = {};
  state.keystrokes.clear();
  state.accelerationEvents.clear();
  for (InputState::Switch& button : state.mouseButtons) button.changed = false;
  for (auto& [key, keySwitch] : state.keys) keySwitch.changed = false;

  std::erase_if(state.touches, [](const Touch& touch) { return touch.isOver(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
    touch.deltaTime = Time::unscaledDeltaTime();
  }
}

}  // namespace

InputState::InputState() {
  Engine::AddFrameHook(FramePhase::Input, [this] { BeginFrame(); });
}

void InputState::BeginFrame() {
  ForgetLastFrame(*this);
  const Vector2 lastPosition = mousePosition;
  while (!pending.empty() && pending.front()(*this)) pending.pop_front();
  SimulateMouse();
  mouseDelta = mousePosition - lastPosition;
  axes.Advance(*this, Time::unscaledDeltaTime());
  const auto back = keys.find(KeyCode::Escape);
  if (backButtonLeavesApp && back != keys.end() && back->second.wasPressed()) Application::Quit();
}

void InputState::SimulateMouse() {
  Switch& left = mouseButtons[0];
  const bool touching = simulateMouseWithTouches && !touches.empty() && !touches[0].isOver();
  if (touching) {
    mousePresent = true;
    mousePosition = touches[0].position;
  }
  // A real button that changed this frame wins over the finger.
  if (touching == left.held || left.changed || (!touching && !mouseFromTouch)) return;
  left = {.held = touching, .changed = true};
  mouseFromTouch = touching;
}

void InputState::AddKeystroke(KeyCode key, std::u16string text) {
  keystrokes.push_back(
      {key, std::move(text), keys[KeyCode::Shift].held, keys[KeyCode::Control].held});
  if (keyboard) keyboard->Receive(keystrokes.back());
}

}  // namespace kr
