#pragma once

#include <unordered_map>

#include "platform/glue/mono.h"

namespace kr::glue {

/// Keeps pairs of script objects alive and in place. A pair's number is never given out again in
/// the process, so one from an earlier domain is simply unknown.
class PinnedPairs {
 public:
  uint64_t Pin(MonoObject* first, MonoObject* second);
  /// Without `second`, the old pair's second object stays pinned.
  uint64_t Replace(uint64_t oldPair, MonoObject* first, MonoObject* second);
  void Release(uint64_t pair);
  void ReleaseAll();

 private:
  struct Handles {
    uint32_t first;
    uint32_t second;
  };

  std::unordered_map<uint64_t, Handles> pairs_;
};

}  // namespace kr::glue
