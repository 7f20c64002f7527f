#pragma once

#include <span>

#include "base/array.h"
#include "platform/engine/input/acceleration_event.h"
#include "platform/engine/input/keystroke.h"
#include "platform/engine/input/touch.h"

namespace kr {

class Compass;
class Gyroscope;

/// How text that takes several keys to compose, as in Japanese, is entered.
enum class IMECompositionMode { Auto, On, Off };

constexpr TypeDecl DeclareType(IMECompositionMode) {
  return DeclareEnum("Engine.IMECompositionMode", Module::Engine);
}

/// How the device is held, as gravity shows it.
enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown,
};

constexpr TypeDecl DeclareType(DeviceOrientation) {
  return DeclareEnum("Engine.DeviceOrientation", Module::Engine);
}

/// What the user does, as it stands for the current frame. Positions are pixels from the bottom
/// left corner of the screen. Mouse buttons are 0 (left), 1 (right) and 2 (middle).
struct Input {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Input", Module::Engine);
  static constexpr int kMouseButtonCount = 3;

  /// False until a mouse has done anything.
  static bool mousePresent();
  static Vector2 mousePosition();
  static Vector2 scrollDelta();
  static bool IsMouseButtonHeld(int button);
  static bool WasMouseButtonPressed(int button);
  static bool WasMouseButtonReleased(int button);

  /// A touch that has ended is still there for one frame.
  static int touchCount();
  static Touch GetTouch(int index);
  static Array<Touch> touches();
  /// While this is off, a finger that comes down beside another is ignored.
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);

  static bool IsKeyHeld(KeyCode key);
  static bool WasKeyPressed(KeyCode key);
  static bool WasKeyReleased(KeyCode key);

  /// The named buttons and axes: see `InputAxes`. Unknown names throw an argument exception.
  static bool IsButtonHeld(std::string_view name);
  static bool WasButtonPressed(std::string_view name);
  static bool WasButtonReleased(std::string_view name);
  /// From -1 to 1 for keys, smoothed; mouse axes follow the mouse at once.
  static float GetAxis(std::string_view name);
  /// The same without smoothing: -1, 0 or 1 for keys.
  static float GetAxisRaw(std::string_view name);
  /// Lets go of every key and button, and brings every axis to rest.
  static void ResetAxes();

  static bool simulateMouseWithTouches();
  static void setSimulateMouseWithTouches(bool simulate);
  static bool backButtonLeavesApp();
  static void setBackButtonLeavesApp(bool leaves);
  /// From the last acceleration: the axis along which gravity pulls most.
  static DeviceOrientation deviceOrientation();

  /// Kept for the scripts: text arrives whole here, never composed.
  static IMECompositionMode imeCompositionMode();
  static void setImeCompositionMode(IMECompositionMode mode);
  static Vector2 compositionCursorPosition();
  static void setCompositionCursorPosition(Vector2 position);
  static bool anyKeyHeld();
  /// A key or a mouse button went down this frame.
  static bool anyKeyPressed();
  /// Lets go of every key and mouse button until it is pressed again.
  static void ReleaseAll();
  static String typedText();
  /// This frame's keys and characters in their order, for text editors.
  static std::span<const Keystroke> keystrokes();

  static Vector3 acceleration();
  static Array<AccelerationEvent> accelerationEvents();
  static int accelerationEventCount();
  static AccelerationEvent GetAccelerationEvent(int index);
  /// Kept for the scripts: readings here come in the screen's orientation already.
  static bool compensateSensors();
  static void setCompensateSensors(bool compensate);
  static Ref<Gyroscope> gyroscope();
  static Ref<Compass> compass();
};

}  // namespace kr
