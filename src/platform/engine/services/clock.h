#pragma once

namespace kr {

/// The one source of real time. It follows the system's steady clock, or stands still and is
/// stepped. Any thread may read it.
struct Clock {
  /// Seconds since the last `Restart`.
  static double Now();

  static void Restart(bool stepped);
  static void Step(double seconds);
};

}  // namespace kr
