#pragma once

namespace kr {

/// The process's one Java virtual machine. It starts on first use, with every archive in the
/// folder "java" beside the program's own folder on its class path. Safe on any thread.
struct JavaVm {
  /// The class whose static field `kCurrentActivity` holds the Android activity.
  static constexpr const char* kPlayerClass = "korvalith.engine.Player";
  static constexpr const char* kCurrentActivity = "currentActivity";

  /// Every Java call does this by itself. The thread is detached again when it exits.
  static void AttachCurrentThread();
  static bool isCurrentThreadAttached();
};

}  // namespace kr
