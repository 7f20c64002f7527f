#include "platform/engine/input/input_state.h"

#include "platform/engine/scene/engine.h"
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
  while (!pending.empty() && pending.front()(*this)) pending.pop_front();
}

void InputState::AddKeystroke(KeyCode key, std::u16string text) {
  keystrokes.push_back(
      {key, std::move(text), keys[KeyCode::Shift].held, keys[KeyCode::Control].held});
  if (keyboard) keyboard->Receive(keystrokes.back());
}

}  // namespace kr
