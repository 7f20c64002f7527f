#pragma once

#include <cstdint>

namespace kr {

/// Script delegates with equal hashes stand for the same callback and share one host delegate.
struct DelegateHash {
  int64_t scriptClass = 0;
  uint64_t hint = 0;
  int64_t boundObject = 0;

  bool operator==(const DelegateHash&) const = default;
};

}  // namespace kr
