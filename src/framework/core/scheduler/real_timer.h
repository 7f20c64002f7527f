#pragma once

#include <cstdint>

namespace kr {

/// The framework's real-time stopwatch, behind time-outs, timed updators and release checks.
/// Until the first `Reset` it counts from the engine's start. Main thread only.
struct RealTimer {
  static void Reset();

  static int64_t elapsedMilliseconds();
  static double elapsedSeconds();

  /// Seconds for which the current frame has been running.
  static float frameDuration();
};

}  // namespace kr
