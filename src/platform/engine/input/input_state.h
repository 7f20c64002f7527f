#pragma once

#include <deque>
#include <functional>
#include <map>

#include "platform/engine/input/compass.h"
#include "platform/engine/input/gyroscope.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/input_axes.h"
#include "platform/engine/input/on_screen_keyboard.h"

namespace kr {

/// The service behind `Input` and `InputInjector`: this frame's state, and the events to come.
struct InputState {
  /// A key or a button.
  struct Switch {
    bool wasPressed() const { return changed && held; }
    bool wasReleased() const { return changed && !held; }

    bool held = false;
    bool changed = false;
  };

  /// Applies one event, or returns false if it has to wait for the next frame.
  using Event = std::function<bool(InputState&)>;

  InputState();

  void BeginFrame();
  void SimulateMouse();
  void AddKeystroke(KeyCode key, std::u16string text);

  std::deque<Event> pending;

  bool mousePresent = false;
  Vector2 mousePosition;
  /// How far the mouse moved since the last frame.
  Vector2 mouseDelta;
  Vector2 scrollDelta;
  std::array<Switch, Input::kMouseButtonCount> mouseButtons;
  InputAxes axes;

  /// The first finger also moves the mouse and holds its left button.
  bool simulateMouseWithTouches = false;
  bool mouseFromTouch = false;
  /// Escape, which is the back button of a phone, asks the application to quit.
  bool backButtonLeavesApp = false;

  IMECompositionMode imeCompositionMode = IMECompositionMode::Auto;
  Vector2 compositionCursorPosition;

  bool multiTouchEnabled = true;
  bool compensateSensors = true;
  std::vector<Touch> touches;
  Touch lastTap;
  double lastTapTime = 0;

  std::map<KeyCode, Switch> keys;
  std::vector<Keystroke> keystrokes;
  Ref<OnScreenKeyboard> keyboard;
  bool hideKeyboardInput = false;

  Vector3 acceleration;
  std::vector<AccelerationEvent> accelerationEvents;
  Ref<Gyroscope> gyroscope = New<Gyroscope>();
  Ref<Compass> compass = New<Compass>();
};

}  // namespace kr
