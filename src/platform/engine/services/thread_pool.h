#pragma once

#include <functional>

namespace kr {

/// Worker threads for what would stall a frame. They start on first use. Call from the main thread.
struct ThreadPool {
  /// What the work throws is logged.
  static void Run(std::function<void()> work);

  /// Blocks until no work is queued or running.
  static void WaitUntilIdle();
};

}  // namespace kr
