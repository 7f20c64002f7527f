/*
 * Converts between UTF-8 and UTF-16 one code point at a time through Encode and Decode. Malformed
 * UTF-8 becomes U+FFFD instead of failing, while a surrogate without its partner passes through as
 * three bytes.
 */
#include "base/string.h"

#include "base/exception.h"

namespace kr {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) {
  return (unit & 0xFC00) == 0xD800;
}

bool IsLowSurrogate(char32_t unit) {
  return (unit & 0xFC00) == 0xDC00;
}

void Encode(char32_t point, std::string& out) {
  if (point < 0x80) {
    out += static_cast<char>(point);
    return;
  }
  const int followers = point < 0x800 ? 1 : point < kFirstSupplementary ? 2 : 3;
  // The shift makes the length marker: for two followers the low byte of 0xFF80 >> 2 is 0xE0, so
  // U+20AC starts with 0xE2.
  out += static_cast<char>((0xFF80 >> followers) | (point >> (6 * followers)));
  for (int i = followers - 1; i >= 0; --i) {
    out += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
  }
}

char32_t Decode(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int followers = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t point = lead & (0x3F >> followers);
  for (int i = 0; i < followers; ++i) {
    // The byte that breaks the sequence is not consumed, so decoding resumes there and a valid
    // character after a cut-off one survives.
    if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (text[position++] & 0x3F);
  }
  // Indexed by follower count, this rejects overlong forms such as E0 80 80, which would otherwise
  // decode to 0.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
  return point < kSmallest[followers] || point > kLastCodePoint ? kReplacement : point;
}

}  // namespace

String String::FromUtf16(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    if (IsHighSurrogate(point) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; ++i consumes the second unit.
      point = kFirstSupplementary + ((point & 0x3FF) << 10) + (units[++i] & 0x3FF);
    }
    Encode(point, text);
  }
  return text;
}

std::u16string String::ToUtf16() const {
  std::u16string units;
  units.reserve(text_.size());
  for (size_t position = 0; position < text_.size();) {
    const char32_t point = Decode(text_, position);
    if (point < kFirstSupplementary) {
      units += static_cast<char16_t>(point);
    } else {
      units += static_cast<char16_t>(0xD800 + ((point - kFirstSupplementary) >> 10));
      units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
  }
  return units;
}

const std::string& String::value() const {
  if (isNull_) ThrowNullReference();
  return text_;
}

}  // namespace kr
