#pragma once

#include <span>
#include <vector>

namespace kr {

/// One step of a text. A character of 0 shows nothing, and no line breaks before it.
struct MeasuredUnit {
  char32_t character = 0;
  float advance = 0;
};

struct BrokenLine {
  size_t begin;
  size_t end;
  /// Without the blanks at which it wrapped.
  float width;
};

constexpr bool IsBlank(char32_t character) {
  return character == ' ' || character == '\t' || character == '\n';
}

/// Lines break after spaces and between ideographs, and inside a word only if it is too long for a
/// line of its own. There is always at least one.
std::vector<BrokenLine> BreakLines(std::span<const MeasuredUnit> units, float widest);

}  // namespace kr
