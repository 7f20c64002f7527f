/*
 * Splits measured units into lines in one greedy pass, remembering the last place where a break
 * was allowed. With a limit of 30 and advances of 10, "ab cd" overflows at c, so the first line is
 * units 0 to 3 with width 20, and c starts the next.
 */
#include "platform/engine/ui/text/line_breaking.h"

namespace kr {
namespace {

using Units = std::span<const MeasuredUnit>;

bool IsIdeograph(char32_t character) {
  return (character >= 0x2E80 && character <= 0xD7FF) ||
         (character >= 0xF900 && character <= 0xFFEF);
}

bool MayBreakBefore(Units units, size_t at) {
  const char32_t before = units[at - 1].character;
  return IsBlank(before) || IsIdeograph(before) || IsIdeograph(units[at].character);
}

float WidthOf(Units units, size_t begin, size_t end) {
  float width = 0;
  for (size_t at = begin; at < end; ++at) width += units[at].advance;
  return width;
}

BrokenLine LineOf(Units units, size_t begin, size_t end, bool wrapped) {
  size_t inked = end;
  while (wrapped && inked > begin && IsBlank(units[inked - 1].character)) --inked;
  return {begin, end, WidthOf(units, begin, inked)};
}

}  // namespace

std::vector<BrokenLine> BreakLines(Units units, float widest) {
  std::vector<BrokenLine> lines;
  size_t begin = 0;
  size_t lastChance = 0;
  float width = 0;
  for (size_t at = 0; at < units.size(); ++at) {
    const auto [character, advance] = units[at];
    if (character == 0) continue;
    if (at > begin && MayBreakBefore(units, at)) lastChance = at;
    // Blanks may hang over the edge. Requiring `at > begin` gives each wrapped line at least one
    // unit, however narrow the limit.
    if (at > begin && !IsBlank(character) && width + advance > widest) {
      const size_t end = lastChance > begin ? lastChance : at;
      lines.push_back(LineOf(units, begin, end, /*wrapped=*/true));
      begin = end;
      // The units since the break move to the new line, so their width is counted again.
      width = WidthOf(units, begin, at);
    }
    width += advance;
    if (character == '\n') {
      lines.push_back(LineOf(units, begin, at + 1, /*wrapped=*/false));
      begin = at + 1;
      width = 0;
    }
  }
  // Also gives an empty text, or one that ends in a newline, its empty last line.
  lines.push_back(LineOf(units, begin, units.size(), /*wrapped=*/false));
  return lines;
}

}  // namespace kr
