/*
 * Parses numbers and truth values and cuts texts into parts. TryParse trims its text, picks a
 * reader by type and returns nothing on failure; Parse turns that nothing into an exception. The
 * number readers check the sign and first character, then require std::from_chars to use up the
 * whole text.
 */
#include "framework/core/util/text_parsing.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "base/exception.h"

namespace kr {
namespace {

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  // The views need not end in a null character, so the lengths are compared first and bound the
  // comparison.
  return text.size() == word.size() && strncasecmp(text.data(), word.data(), word.size()) == 0;
}

/// The text without a leading plus, if what follows the sign can begin a number.
std::optional<std::string_view> NumberPart(std::string_view text) {
  const size_t signs = text.starts_with('+') || text.starts_with('-');
  // from_chars takes no leading plus but does take words such as "inf", so both are settled here.
  // The size test comes first because "" and "+" have no character at that index.
  if (text.size() == signs || !(IsDigit(text[signs]) || text[signs] == '.')) return std::nullopt;
  return text.substr(text.starts_with('+'));
}

template <class T>
std::optional<T> ReadWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over is a failure: "12a" stops at the a and gives nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ReadInteger(std::string_view text) {
  const std::optional<std::string_view> number = NumberPart(text);
  const std::optional<int64_t> value = number ? ReadWhole<int64_t>(*number) : std::nullopt;
  // Reading in 64 bits first lets the range be tested without wrapping: "300" is refused as
  // uint8_t.
  if (!value || !std::in_range<T>(*value)) return std::nullopt;
  return static_cast<T>(*value);
}

std::string WithoutGroupSeparators(std::string_view number) {
  const size_t wholeLength = std::min(number.find_first_of(".eE"), number.size());
  std::string plain(number.substr(0, wholeLength));
  // Commas go from the whole part only, and their places are not checked: "1,234.5" gives 1234.5
  // and "1,2" gives 12. A comma after the point stays and makes the read fail.
  std::erase(plain, ',');
  return plain.append(number.substr(wholeLength));
}

template <class T>
std::optional<T> ReadFraction(std::string_view text) {
  using Limits = std::numeric_limits<T>;
  if (text == "NaN") return Limits::quiet_NaN();
  if (text == "Infinity") return Limits::infinity();
  if (text == "-Infinity") return -Limits::infinity();

  const std::optional<std::string_view> number = NumberPart(text);
  if (!number) return std::nullopt;
  const std::string plain = WithoutGroupSeparators(*number);
  if (const std::optional<T> value = ReadWhole<T>(plain)) return value;

  // What is too small for the type is zero, not an error.
  const std::optional<long double> wide = ReadWhole<long double>(plain);
  // from_chars reports too large and too small alike, and the wider value tells them apart. As
  // float, "1e-50" becomes 0 while "1e50" is refused.
  return wide && std::abs(*wide) < 1 ? std::optional(static_cast<T>(*wide)) : std::nullopt;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  // bool is an integral type as well, so it has to be tested before the integer branch.
  if constexpr (std::is_same_v<T, bool>) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger<T>(text);
  } else {
    return ReadFraction<T>(text);
  }
}

template <class T>
T Parse(std::string_view text) {
  if (const std::optional<T> value = TryParse<T>(text)) return *value;
  throw FormatException("The text '" + std::string(text) + "' is not in a correct format.");
}

// The templates are defined in this file, so other files can link only to the types listed here. A
// new type needs its own line.
template std::optional<bool> TryParse(std::string_view);
template std::optional<uint8_t> TryParse(std::string_view);
template std::optional<int16_t> TryParse(std::string_view);
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template uint8_t Parse(std::string_view);
template int32_t Parse(std::string_view);
template int64_t Parse(std::string_view);
template float Parse(std::string_view);

std::string_view Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char16_t separator) {
  // A separator outside ASCII takes more than one byte, so the search and the step use the whole
  // encoded mark.
  const std::string mark = String::FromUtf16({&separator, 1}).text();
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find(mark)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + mark.size());
  }
  // What follows the last separator is always added, even if empty: "a||" gives "a", "" and "".
  // The parts are views, so the text must outlive them.
  parts.push_back(text);
  return parts;
}

}  // namespace kr
