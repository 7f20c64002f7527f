#pragma once

#include <string_view>

// What text fields let through.

namespace kr {

constexpr bool IsAsciiDigit(char16_t character) {
  return character >= '0' && character <= '9';
}

constexpr bool IsAsciiAlphanumeric(char16_t character) {
  return IsAsciiDigit(character) || (character >= 'a' && character <= 'z') ||
         (character >= 'A' && character <= 'Z');
}

/// Whether the text can still become a number with that character at that position.
constexpr bool FitsNumber(std::u16string_view text, int position, char16_t typed, bool takesPoint) {
  if (position == 0 && text.starts_with('-')) return false;
  return IsAsciiDigit(typed) || (typed == '-' && position == 0) ||
         (typed == '.' && takesPoint && text.find('.') == text.npos);
}

}  // namespace kr
