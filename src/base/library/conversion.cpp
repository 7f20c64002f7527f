#include "base/library/conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/box.h"
#include "base/checks.h"
#include "base/exception.h"
#include "base/library/date_time.h"
#include "base/library/scanner.h"

namespace kr {

namespace {

/// Holds every 64-bit integer and every double exactly.
using Wide = long double;
__extension__ using Digits = unsigned __int128;
using Numbers = TypeList<bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int, uint32_t, int64_t,
                         uint64_t, float, double, Decimal>;

constexpr uint32_t kSignBit = 1u << 31;
constexpr int kPlacesShift = 16;

int PlacesOf(Decimal number) {
  return int(number.flags >> kPlacesShift & 0xff);
}

Digits DigitsOf(Decimal number) {
  return Digits(number.high) << 64 | number.low;
}

[[noreturn]] void ThrowOverflow() {
  throw OverflowException("The value is too large or too small for the type.");
}

template <class T>
Wide Widen(T number) {
  return number;
}

Wide Widen(Decimal number) {
  const Wide size = Wide(DigitsOf(number)) / std::pow(10.0L, PlacesOf(number));
  return number.flags & kSignBit ? -size : size;
}

/// Keeps the whole part, and of the fraction what makes 15 significant digits.
Decimal ToDecimal(Wide number) {
  const Wide size = std::abs(number);
  if (!(size < 0x1p96L)) ThrowOverflow();
  uint32_t places = 0;
  while (places < 28 && size * std::pow(10.0L, places) < 1e14L) ++places;
  auto digits = Digits(std::nearbyint(size * std::pow(10.0L, places)));
  for (; places > 0 && digits % 10 == 0; --places) digits /= 10;
  return {(number < 0 ? kSignBit : 0) | places << kPlacesShift, uint32_t(digits >> 64),
          uint64_t(digits)};
}

template <class T>
T Narrow(Wide number) {
  if constexpr (std::is_same_v<T, Decimal>) {
    return ToDecimal(number);
  } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
    return static_cast<T>(number);
  } else {
    const Wide whole = std::nearbyint(number);
    if (!(whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max()))
      ThrowOverflow();
    return static_cast<T>(whole);
  }
}

template <class... T>
std::optional<Wide> NumberIn(const Ref<Object>& value, TypeList<T...>) {
  std::optional<Wide> number;
  ((TryUnbox<T>(value) && (number = Widen(*TryUnbox<T>(value)))) || ...);
  return number;
}

template <class... T>
Ref<Object> BoxNumber(Wide number, const Type& type, TypeList<T...>) {
  Ref<Object> box;
  ((&type == &TypeOf<T>() && (box = BoxValue(Narrow<T>(number)))) || ...);
  return box;
}

Wide ParseNumber(const String& text, const Type& type) {
  Scanner in = Scanner::Trimmed(text);
  if (&type == &TypeOf<char16_t>()) {
    if (const std::u16string units = text.ToUtf16(); units.size() == 1) return units[0];
  } else if (&type == &TypeOf<bool>()) {
    const bool isTrue = in.SkipWord("True");
    if ((isTrue || in.SkipWord("False")) && in.atEnd()) return isTrue;
  } else {
    Wide number = 0;
    const auto [end, error] = std::from_chars(in.rest().begin(), in.rest().end(), number);
    if (error == std::errc() && end == in.rest().end()) return number;
  }
  throw FormatException("The text is not a " + type.name() + ": " + text.text());
}

}  // namespace

String DecimalText(Decimal number) {
  const size_t places = PlacesOf(number);
  std::string text;
  for (Digits rest = DigitsOf(number); rest != 0 || text.size() <= places; rest /= 10)
    text += char('0' + rest % 10);
  if (places > 0) text.insert(places, ".");
  if (number.flags & kSignBit && DigitsOf(number) != 0) text += '-';
  std::ranges::reverse(text);
  return text;
}

Ref<Object> ChangeType(const Ref<Object>& value, const Type& type) {
  if (!value.get() || value->GetType().IsA(type)) return value;
  if (&type == &TypeOf<String>()) {
    const Decimal* decimal = TryUnbox<Decimal>(value);
    return BoxValue(decimal ? DecimalText(*decimal) : value->ToString());
  }
  const String* text = TryUnbox<String>(value);
  if (text && &type == &TypeOf<DateTime>()) return BoxValue(DateTime::Parse(*text));
  if (const auto number = text ? ParseNumber(*text, type) : NumberIn(value, Numbers())) {
    if (Ref<Object> box = BoxNumber(*number, type, Numbers())) return box;
  }
  ThrowInvalidCast(value->GetType(), type);
}

}  // namespace kr
