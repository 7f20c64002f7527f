#pragma once

#include <cstdint>

namespace kr::skeletal {

/// Counts, on this thread, the keys that a skin change's look-up of what each slot shows compares
/// with the key it seeks. Tests read it, beside the strings that look-ups by name compare
/// (`String::comparisons`), to hold the work of changing a skin against the number of its parts:
/// a search along the skin for each slot compares a number of keys that grows with their square.
/// Those keys are not text, so only a look-up that counts is seen here; the benchmark of a skin
/// change on its own sees any other.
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
