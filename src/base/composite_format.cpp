/*
 * Formats values into text by composite format strings such as "{0,8:N2}". `CompositeFormat`
 * copies literal text and hands the inside of each pair of braces to `FormatItem`, which picks the
 * argument, has `FormatValue` turn it into text and pads the result. `FormatValue` sends finite
 * numbers to `ByLetter` or `ByPattern`, and everything else to `ValueText`. Malformed input ends
 * in a `FormatException`.
 */
#include "base/composite_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/box.h"
#include "base/exception.h"

namespace kr {
namespace {

[[noreturn]] void ThrowMalformed() {
  throw FormatException("Input string was not in a correct format.");
}

/// Wide enough for every 64-bit integer to be exact.
struct Number {
  long double value;
  int integerBytes;  ///< 0 for a floating-point number.
};

// `TryUnbox` matches exact types, so at most one of `Types` fills the result. A boxed int32 of 7
// gives {7, 4}; an object of no listed type gives nothing.
template <class... Types>
std::optional<Number> NumberIn(const Ref<Object>& boxed) {
  std::optional<Number> number;
  const auto take = [&]<class T>(const T* held) {
    if (held)
      number = {static_cast<long double>(*held), std::is_integral_v<T> ? int{sizeof(T)} : 0};
  };
  (take(TryUnbox<Types>(boxed)), ...);
  return number;
}

int ParseInteger(std::string_view text) {
  constexpr int kLimit = 1'000'000;
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Also refuses empty text and trailing characters. The limit keeps a width from asking for a
  // huge padding.
  if (error != std::errc() || end != text.end() || number <= -kLimit || number >= kLimit)
    ThrowMalformed();
  return number;
}

/// Halves round away from zero.
std::string Fixed(long double value, int decimals, bool grouped, int leastDigits = 1) {
  // Works on the digits without a point: 1234.5 with 2 decimals becomes 123450, then "1234.50",
  // and "1,234.50" when grouped.
  const long double rounded = std::round(std::abs(value) * std::pow(10.0L, decimals));
  // The zero padding leaves digits before the point: 0.05 with 2 decimals is 5, padded to "005"
  // and shown as "0.05".
  std::string text = fmt::format("{:0{}.0f}", rounded, decimals + leastDigits);
  if (leastDigits == 0 && rounded == 0) text.resize(decimals);
  const int whole = static_cast<int>(text.size()) - decimals;
  if (decimals > 0) text.insert(whole, ".");
  // Goes from right to left, so a comma already inserted does not shift the places still to come.
  for (int place = whole - 3; grouped && place > 0; place -= 3) text.insert(place, ",");
  // A negative value that rounds to zero loses its sign.
  return value < 0 && rounded != 0 ? "-" + text : text;
}

std::string Scientific(long double value, int decimals, char letter) {
  const std::string text = fmt::format("{:.{}e}", value, decimals);
  const size_t mark = text.find('e');
  // Pads the exponent to three digits: 1234.5 with 2 decimals turns from "1.23e+03" into
  // "1.23E+003".
  return fmt::format("{}{}{}{:0>3}", text.substr(0, mark), letter, text[mark + 1],
                     text.substr(mark + 2));
}

std::string Hexadecimal(const Number& number, int digits, bool upper) {
  const uint64_t bits = number.value < 0 ? static_cast<uint64_t>(static_cast<int64_t>(number.value))
                                         : static_cast<uint64_t>(number.value);
  // Cuts the sign extension down to the type's own width, so an int8 of -1 gives "FF".
  // `integerBytes` must not be 0 here, as the shift would then be 64; `ByLetter` sees to that.
  const uint64_t shown = bits & (UINT64_MAX >> (64 - 8 * number.integerBytes));
  return upper ? fmt::format("{:0{}X}", shown, digits) : fmt::format("{:0{}x}", shown, digits);
}

std::string ByPattern(long double value, std::string_view pattern) {
  const size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(pattern);
  const size_t end = pattern.find_last_of("0#.") + 1;
  const std::string_view core = pattern.substr(first, end - first);
  const std::string_view whole = core.substr(0, core.find('.'));
  const std::string_view fraction = core.substr(std::min(whole.size() + 1, core.size()));
  if (pattern.find('%') != std::string_view::npos) value *= 100;

  // Digits are compulsory from the first '0' on. Without one none are, so "#.0" shows 0.5 as ".5".
  const size_t firstZero = std::min(whole.find('0'), whole.size());
  const auto digitsIn = [](std::string_view part) {
    return static_cast<int>(
        std::min<size_t>(99, part.size() - std::count(part.begin(), part.end(), ',')));
  };
  std::string text = Fixed(value, digitsIn(fraction), whole.find(',') != std::string_view::npos,
                           digitsIn(whole.substr(firstZero)));
  // Only places after the last '0' of the fraction may vanish. If it has no '0', `rfind` gives
  // `npos`, the sum wraps to 0 and the whole fraction is optional.
  for (size_t optional = digitsIn(fraction.substr(fraction.rfind('0') + 1));
       optional > 0 && text.ends_with('0'); --optional) {
    text.pop_back();
  }
  if (text.ends_with('.')) text.pop_back();
  // The sign goes before the prefix: -5 with "$0" becomes "-$5".
  const size_t sign = text.starts_with('-');
  return fmt::format("{}{}{}{}", text.substr(0, sign), pattern.substr(0, first), text.substr(sign),
                     pattern.substr(end));
}

String ByLetter(const Ref<Object>& boxed, const Number& number, char letter,
                std::optional<int> precision) {
  switch (std::toupper(letter)) {
    case 'D':
      if (!number.integerBytes) break;
      // At least one digit, because with none a zero would come out as empty text.
      return Fixed(number.value, 0, false, std::max(1, precision.value_or(1)));
    case 'X':
      if (!number.integerBytes) break;
      return Hexadecimal(number, precision.value_or(1), letter == 'X');
    case 'F':
      return Fixed(number.value, precision.value_or(2), false);
    case 'N':
      return Fixed(number.value, precision.value_or(2), true);
    case 'P':
      return Fixed(number.value * 100, precision.value_or(2), true) + " %";
    case 'E':
      return Scientific(number.value, precision.value_or(6), letter);
    case 'G':
      // False for a missing precision as well as for 0, and both then fall through to the plain
      // text.
      if (precision > 0) return fmt::format("{:.{}G}", number.value, *precision);
      [[fallthrough]];
    case 'R':
      return boxed->ToString();
    default:
      break;
  }
  throw FormatException("Format specifier was invalid.");
}

std::string FormatItem(std::string_view item, std::span<const Ref<Object>> arguments) {
  // For "1,-8:F2" the place is "1,-8", the position "1", the width -8 and the format "F2".
  const std::string_view place = item.substr(0, item.find(':'));
  const std::string_view position = place.substr(0, place.find(','));
  // A negative position wraps to a huge index and fails the check below.
  const size_t index = ParseInteger(position);
  if (index >= arguments.size()) throw FormatException("The format names a missing argument.");
  const int width = position == place ? 0 : ParseInteger(place.substr(position.size() + 1));

  const String text =
      FormatValue(arguments[index], item.substr(std::min(place.size() + 1, item.size())));
  // The width counts UTF-16 units, not bytes. A negative width puts the padding after the text.
  const std::string padding(std::max<int64_t>(0, std::abs(width) - std::ssize(text.ToUtf16())),
                            ' ');
  return width < 0 ? text.text() + padding : padding + text.text();
}

}  // namespace

String FormatValue(const Ref<Object>& value, std::string_view format) {
  const auto number = NumberIn<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                               uint64_t, float, double>(value);
  // Must precede `substr(1)`, which throws on an empty format.
  if (!number || format.empty() || !std::isfinite(number->value)) return ValueText(value);

  const std::string_view digits = format.substr(1);
  // A letter with up to two digits, such as "F2", is a standard format; anything else is a
  // pattern.
  const bool isLetter = std::isalpha(static_cast<unsigned char>(format[0])) && digits.size() <= 2 &&
                        digits.find_first_not_of("0123456789") == std::string_view::npos;
  if (!isLetter) return ByPattern(number->value, format);
  return ByLetter(value, *number, format[0],
                  digits.empty() ? std::nullopt : std::optional(ParseInteger(digits)));
}

String CompositeFormat(const String& format, std::span<const Ref<Object>> arguments) {
  std::string text;
  for (std::string_view rest = format.value(); !rest.empty();) {
    size_t length = 1;
    // Doubled braces have to be tested before single ones. The increment takes the second brace
    // and leaves `length` at 2, so both are consumed.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest[length++];
    } else if (rest[0] == '{') {
      // A missing '}' makes `find` return `npos`, which wraps to 0 here. For "{0:N2}" the length
      // is 6 and the item is "0:N2".
      length = rest.find('}') + 1;
      if (length == 0) ThrowMalformed();
      text += FormatItem(rest.substr(1, length - 2), arguments);
    } else if (rest[0] == '}') {
      ThrowMalformed();
    } else {
      text += rest[0];
    }
    rest.remove_prefix(length);
  }
  return text;
}

}  // namespace kr
