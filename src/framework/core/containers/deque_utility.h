#pragma once

#include <bit>
#include <cstdint>

#include "base/checks.h"
#include "base/exception.h"

namespace kr::deque_utility {

/// Sizing helpers for ring buffers.
struct Utility {
  /// The smallest power of two that is not below `x`; 0 for `x` of 0 or less. Wraps above 2^30.
  static constexpr int ClosestPowerOfTwoGreaterThan(int x) {
    return x <= 0 ? 0 : static_cast<int>(std::bit_ceil(static_cast<uint32_t>(x)));
  }

  /// The length of a sequence, which is walked only if it cannot tell.
  template <class Sequence>
  static int Count(const Sequence* source) {
    if (!source) ThrowArgumentNull("source");
    if constexpr (requires { source->count(); }) {
      return source->count();
    } else if constexpr (requires { source->size(); }) {
      return Narrow(source->size());
    } else {
      int count = 0;
      for ([[maybe_unused]] const auto& item : *source) count = Narrow(count + size_t{1});
      return count;
    }
  }

 private:
  static int Narrow(size_t count) {
    if (count > INT32_MAX) throw OverflowException("The sequence has too many elements.");
    return static_cast<int>(count);
  }
};

}  // namespace kr::deque_utility
