#include "platform/engine/services/profiler.h"

#include <malloc.h>

#include "base/service.h"

namespace kr {

int64_t Profiler::allocatedBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

int64_t Profiler::reservedBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.arena + heap.hblkhd);
}

Profiler::Settings& Profiler::settings() {
  return Service<Settings>();
}

}  // namespace kr
