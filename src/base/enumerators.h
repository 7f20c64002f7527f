#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Lets the compiler name an enumeration's values, so that no second list can fall out of step.

namespace kr {

struct Enumerator;

namespace detail {

inline constexpr int kLowestEnumerator = -4;
inline constexpr int kEnumeratorBits = 32;

constexpr size_t EnumeratorProbeCount(int highest) {
  return kEnumeratorBits + highest - kLowestEnumerator + 1;
}

constexpr int64_t EnumeratorProbe(size_t index) {
  return index < kEnumeratorBits
             ? int64_t{1} << index
             : static_cast<int64_t>(index - kEnumeratorBits) + kLowestEnumerator;
}

/// Ends in a list like "{Ease::Linear, (Ease)2}", where only real enumerators have names.
template <auto... Values>
const char* Spell() {
  return __PRETTY_FUNCTION__;
}

template <class Enum, size_t... Indexes>
constexpr auto SpellerOf(std::index_sequence<Indexes...>) {
  return &Spell<static_cast<Enum>(EnumeratorProbe(Indexes))...>;
}

/// The named values among the probes, ascending, as an integer of that width holds them.
std::vector<Enumerator> ParseEnumerators(const char* spelling, size_t size, bool isSigned);

}  // namespace detail
}  // namespace kr
