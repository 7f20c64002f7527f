/*
 * Measures real time against a start value held in a service, which `Reset` sets to the engine's
 * current reading.
 */
#include "framework/core/scheduler/real_timer.h"

#include "base/arithmetic.h"
#include "base/service.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

struct Stopwatch {
  double start = 0;
};

}  // namespace

void RealTimer::Reset() {
  Service<Stopwatch>().start = Time::realtime();
}

int64_t RealTimer::elapsedMilliseconds() {
  return ToInt<int64_t>(elapsedSeconds() * 1000);
}

double RealTimer::elapsedSeconds() {
  return Time::realtime() - Service<Stopwatch>().start;
}

float RealTimer::frameDuration() {
  // Counts from the engine's time for this frame, not from the stopwatch, so `Reset` has no effect
  // on it.
  return static_cast<float>(Time::realtime() - Time::unscaledTime());
}

}  // namespace kr
