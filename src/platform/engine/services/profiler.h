#pragma once

#include <cstdint>
#include <string>

#include "base/type_decl.h"

namespace kr {

/// The host's use of memory. There is no sampling: outside profilers do that better.
struct Profiler {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Profiling.Profiler", Module::Engine);

  /// Handed out by the C allocator, and taken by it from the system.
  static int64_t allocatedBytes();
  static int64_t reservedBytes();

  /// Kept for the scripts: with nothing sampled, there is nothing to switch, log or limit.
  struct Settings {
    bool enabled = false;
    bool enableBinaryLog = false;
    std::string logFile;
    int maxUsedMemory = 0;
  };
  static Settings& settings();
};

}  // namespace kr
