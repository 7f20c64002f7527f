#pragma once

#include <cstdint>

namespace kr::skeletal {

/// Counts, on this thread, the keys that the package's look-ups by name, and a skin change's
/// look-up of what each slot shows, compare with the key they seek. Tests read it to hold the work
/// of reading a file or changing a skin against the number of its parts: a search along a list for
/// each name compares a number of keys that grows with their square.
class LookupComparisons {
 public:
  static int64_t count() { return counted(); }
  /// Equality of two keys, counted.
  template <class Key>
  static bool Equal(const Key& first, const Key& second) {
    ++counted();
    return first == second;
  }

  /// For the containers that compare keys with a function object.
  struct EqualTo {
    template <class Key>
    bool operator()(const Key& first, const Key& second) const {
      return Equal(first, second);
    }
  };

 private:
  static int64_t& counted() {
    thread_local int64_t comparisons = 0;
    return comparisons;
  }
};

}  // namespace kr::skeletal
