/*
 * Drives an engine by hand: each step moves the clock, then runs one frame, so engine time depends
 * on frames run, not on real time.
 */
#include "support/engine_test.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/engine/services/clock.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/random.h"

namespace kr {

EngineTest::EngineTest() {
  RestartEngine();
}

EngineTest::~EngineTest() {
  Files::SetObserver(nullptr);
  Files::SetRenameObserver(nullptr);
  Files::SetReadObserver(nullptr);
  // Ends before the log is read, so that a failure's printout can include what the shutdown logs.
  engine_.reset();
  if (HasFailure()) fmt::print("The test's log:\n{}", log.Text());
}

void EngineTest::RestartEngine() {
  engine_.reset();
  engine_.emplace(ApplicationSettings{package.path(), data.path()}, true);
  Random::Seed(1);
}

void EngineTest::Step(int frames, double secondsEach) {
  for (int i = 0; i < frames; ++i) {
    Clock::Step(secondsEach);
    Engine::RunFrame();
  }
}

void EngineTest::StepSeconds(double seconds) {
  // Rounds up: 0.02 seconds is 1.28 frames, so 2 run.
  Step(static_cast<int>(std::ceil(seconds / kFrameSeconds)));
}

bool EngineTest::StepUntil(FunctionRef<bool()> done, double secondsEach) {
  // Measured in real time, as the stepped clock stands still when `secondsEach` is 0.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "What the test waited for did not happen.";
      return false;
    }
    Step(1, secondsEach);
    std::this_thread::yield();
  }
  return true;
}

}  // namespace kr
