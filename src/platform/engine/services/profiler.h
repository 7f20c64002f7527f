#pragma once

#include <cstdint>

#include "base/type_decl.h"

namespace kr {

/// The host's use of memory. There is no sampling: outside profilers do that better.
struct Profiler {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Profiling.Profiler", Module::Engine);

  /// Handed out by the C allocator, and taken by it from the system.
  static int64_t allocatedBytes();
  static int64_t reservedBytes();
};

}  // namespace kr
