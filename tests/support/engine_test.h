#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "base/function_ref.h"
#include "platform/engine/scene/engine.h"
#include "support/captured_log.h"
#include "support/scratch_folder.h"

namespace kr {

/// A fresh engine with a stepped clock, a captured log, and an empty package and data folder.
/// A failing test prints its log.
class EngineTest : public testing::Test {
 public:
  /// Exact in binary, so that sums of frames compare equal.
  static constexpr double kFrameSeconds = 1.0 / 64;

  /// Runs frames, moving the clock before each.
  static void Step(int frames = 1, double secondsEach = kFrameSeconds);
  /// Runs as many frames as cover that time.
  static void StepSeconds(double seconds);
  /// For work on other threads: runs frames until `done`, and fails the test after a real minute.
  static bool StepUntil(FunctionRef<bool()> done, double secondsEach = 0);

 protected:
  EngineTest();
  ~EngineTest() override;

  /// Ends the engine without a quit, as a killed process would, and starts another on its folders.
  void RestartEngine();

  CapturedLog log;
  ScratchFolder package;
  ScratchFolder data;

 private:
  std::optional<Engine> engine_;
};

}  // namespace kr
