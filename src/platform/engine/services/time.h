#pragma once

#include "base/type_decl.h"

namespace kr {

/// The game's time in seconds. It moves once per frame; only `realtime` moves within one.
struct Time {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Time", Module::Engine);

  static float time();
  /// The scaled length of the last frame; during a fixed update, of that step.
  static float deltaTime();
  /// `deltaTime` averaged over the last few frames.
  static float smoothDeltaTime();
  /// Since the last scene load that replaced the others.
  static float timeSinceLevelLoad();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static double realtime();
  static int frameCount();

  static float timeScale();
  static void setTimeScale(float scale);

  static float fixedTime();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  /// When the last fixed step was due, and how long it lasted, on the unscaled clock.
  static float fixedUnscaledTime();
  static float fixedUnscaledDeltaTime();

  /// A longer frame counts as this long in scaled time, so a stall does not make the game jump.
  static float maximumDeltaTime();
  static void setMaximumDeltaTime(float seconds);

  /// The same clocks at full precision, for games that run for days.
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static double fixedTimeAsDouble();
  static double timeSinceLevelLoadAsDouble();
  static double fixedUnscaledTimeAsDouble();
  /// True while the fixed updates run.
  static bool inFixedTimeStep();

  /// Above 0, every frame lasts this long in game time whatever the clock says, as when frames
  /// are captured to a film; 0 follows the clock again.
  static float captureDeltaTime();
  static void setCaptureDeltaTime(float seconds);
  /// The same as frames per second, rounded; 0 for none.
  static int captureFramerate();
  static void setCaptureFramerate(int framesPerSecond);

  /// The longest step that particle systems take at once; kept for them.
  static float maximumParticleDeltaTime();
  static void setMaximumParticleDeltaTime(float seconds);

  /// For the engine: starts a frame.
  static void BeginFrame();
  /// For the engine: starts `timeSinceLevelLoad` again.
  static void BeginLevel();
  /// For the engine: takes one fixed step if one is due.
  static bool TakeFixedStep();
};

}  // namespace kr
