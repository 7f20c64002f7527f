#pragma once

#include "base/type_decl.h"

namespace kr {

/// The game's time in seconds. It moves once per frame; only `realtime` moves within one.
struct Time {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Time", Module::Engine);

  static float time();
  /// The scaled length of the last frame; during a fixed update, of that step.
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static double realtime();
  static int frameCount();

  static float timeScale();
  static void setTimeScale(float scale);

  static float fixedTime();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);

  /// A longer frame counts as this long in scaled time, so a stall does not make the game jump.
  static float maximumDeltaTime();
  static void setMaximumDeltaTime(float seconds);

  /// For the engine: starts a frame.
  static void BeginFrame();
  /// For the engine: takes one fixed step if one is due.
  static bool TakeFixedStep();
};

}  // namespace kr
