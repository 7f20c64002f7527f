#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Reading values out of text by the rules of the scripts' language: surrounding white space and a
// leading sign are allowed, and fractions may have an exponent and commas between digit groups.

namespace kr {

/// For bool, uint8_t, int16_t, int32_t, int64_t, float and double.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// Throws a format exception where `TryParse` gives nothing.
template <class T>
T Parse(std::string_view text);

std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");

/// The parts between the separators, empty ones included; they point into `text`.
std::vector<std::string_view> Split(std::string_view text, char16_t separator);

}  // namespace kr
