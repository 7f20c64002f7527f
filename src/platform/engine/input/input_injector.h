#pragma once

#include <string_view>

#include "platform/engine/input/key_code.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// The way in for a device, a test or a replay. Events take effect in order from the next frame on.
/// None is lost: one that would hide an earlier one of the same frame, as a release would its
/// press, waits a frame, and so does everything behind it.
struct InputInjector {
  static void MoveMouse(Vector2 position);
  static void PressMouse(int button = 0);
  static void ReleaseMouse(int button = 0);
  /// Move, press and release: takes two frames.
  static void Click(Vector2 position);
  static void Scroll(Vector2 delta);

  /// Events of a finger that is not down are dropped, and so is a second beginning.
  static void BeginTouch(int fingerId, Vector2 position, float pressure = 1);
  static void MoveTouch(int fingerId, Vector2 position);
  static void EndTouch(int fingerId);
  static void CancelTouch(int fingerId);

  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  /// Press and release: takes two frames.
  static void TapKey(KeyCode key);
  static void TypeText(std::string_view text);

  static void Accelerate(Vector3 acceleration, float deltaTime);
  static void Turn(Quaternion attitude, Vector3 rotationRate);
  static void PointCompass(float heading);

  /// Whether every event has taken effect.
  static bool isIdle();
};

}  // namespace kr
