#pragma once

#include <functional>

namespace kr {

/// The way from other threads to the one that started the process and runs the frames.
struct MainThread {
  static bool IsCurrent();

  /// Any thread. The work runs at the start of the next frame, in the order of posting.
  static void Post(std::function<void()> work);

  /// For the engine: runs, or drops, what has been posted so far.
  static void RunPosted();
  static void DropPosted();
};

}  // namespace kr
