/*
 * Keeps one atomic offset, which is added to the steady clock's reading or, while stepped, is
 * itself the time.
 */
#include "platform/engine/services/clock.h"

#include <atomic>
#include <chrono>

namespace kr {
namespace {

std::atomic<bool> isStepped = false;
std::atomic<double> offset = 0;

double SystemSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double Clock::Now() {
  return isStepped ? offset.load() : offset + SystemSeconds();
}

void Clock::Restart(bool stepped) {
  isStepped = stepped;
  // Restarting at a system reading of 500 stores -500, so at 503 `Now` gives 3.
  offset = stepped ? 0 : -SystemSeconds();
}

void Clock::Step(double seconds) {
  offset += seconds;
}

}  // namespace kr
