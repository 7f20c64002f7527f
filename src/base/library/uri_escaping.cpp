/*
 * Percent-escapes and unescapes texts byte by byte and writes host names in ASCII. The three
 * functions that escape a whole text share Escape and differ in whether delimiters and existing
 * escapes pass through; reading back rests on HasEscapeAt, which must hold before EscapedByteAt is
 * called. ToAsciiHost cuts a host at its dots and encodes the labels one at a time, with a new
 * PunycodeWriter for a label that needs one.
 */
#include "base/library/uri_escaping.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "base/checks.h"
#include "base/exception.h"

namespace kr::uri {

namespace {

constexpr std::string_view kDelimiters = ":/?#[]@!$&'()*+,;=";

template <class Text>
bool HasEscapeAt(const Text& text, size_t at) {
  return at + 2 < text.size() && text[at] == '%' && IsHexDigit(text[at + 1]) &&
         IsHexDigit(text[at + 2]);
}

template <class Text>
int EscapedByteAt(const Text& text, size_t at) {
  return FromHex(text[at + 1]) * 16 + FromHex(text[at + 2]);
}

std::string Escape(std::string_view text, std::string_view allowed, bool keepEscapes) {
  std::string escaped;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool isUnreserved =
        (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(text[i]) != text.npos;
    // A kept "%" needs no skip, as the two hex digits behind it pass as unreserved. With
    // keepEscapes "%20%" becomes "%20%25"; without it, "%2520%25".
    if (isUnreserved || allowed.find(text[i]) != text.npos || (keepEscapes && HasEscapeAt(text, i)))
      escaped += text[i];
    else
      escaped += HexEscape(byte).text();
  }
  return escaped;
}

std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  for (const char16_t unit : String(text).ToUtf16()) {
    // 0x36 and 0x37 are the top six bits of the leading and trailing surrogates: D83D DE00 joins
    // to 1F600. A half without its partner stays as it is.
    if (unit >> 10 == 0x37 && !points.empty() && points.back() >> 10 == 0x36)
      points.back() = 0x10000 + ((points.back() & 0x3ff) << 10 | (unit & 0x3ff));
    else
      points += unit;
  }
  return points;
}

/// Writes the variable-length numbers of RFC 3492, whose thresholds adapt as they go.
class PunycodeWriter {
 public:
  std::string Write(int64_t delta, int64_t pointsDone) {
    std::string digits;
    int64_t rest = delta;
    for (int64_t k = kBase;; k += kBase) {
      // A digit below its threshold ends the number. With the bias at 72 the thresholds run 1, 1,
      // 26, so 745 is written as the digits 10, 21 and 0, which is "kva".
      const int64_t threshold = std::clamp<int64_t>(k - bias_, 1, kHighest);
      if (rest < threshold) break;
      digits += Digit(threshold + (rest - threshold) % (kBase - threshold));
      rest = (rest - threshold) / (kBase - threshold);
    }
    // The bias changes only after the digits are computed, since a reader must know the whole
    // delta before it can adapt the same way.
    Adapt(delta, pointsDone);
    return digits + Digit(rest);
  }

 private:
  static constexpr int64_t kBase = 36;
  static constexpr int64_t kHighest = 26;

  static char Digit(int64_t value) { return char(value < 26 ? 'a' + value : '0' + value - 26); }

  void Adapt(int64_t delta, int64_t pointsDone) {
    delta /= std::exchange(damping_, 2);
    delta += delta / pointsDone;
    for (bias_ = 0; delta > (kBase - 1) * kHighest / 2; delta /= kBase - 1) bias_ += kBase;
    bias_ += kBase * delta / (delta + 38);
  }

  int64_t bias_ = 72;
  int64_t damping_ = 700;
};

std::string ToAsciiLabel(std::string_view label) {
  const std::u32string points = CodePoints(label);
  std::string text;
  std::set<char32_t> others;
  for (const char32_t point : points) {
    if (point < 0x80)
      text += char(point);
    else
      others.insert(point);
  }
  if (others.empty()) return text;

  int64_t done = std::ssize(text);
  if (done > 0) text += '-';
  PunycodeWriter writer;
  int64_t delta = 0;
  char32_t next = 0x80;
  for (const char32_t other : others) {
    // Moving on by one code point costs a full round of done + 1 places. For "bücher", 124 code
    // points times 6 places, plus the "b" passed on the way, give 745, and the label becomes
    // "xn--bcher-kva". The set's rising order keeps the difference from wrapping below zero.
    delta += int64_t{other - next} * (done + 1);
    for (const char32_t point : points) {
      delta += point < other;
      if (point == other) text += writer.Write(std::exchange(delta, 0), ++done);
    }
    ++delta;
    next = other + 1;
  }
  return "xn--" + text;
}

}  // namespace

bool IsHexDigit(char16_t unit) {
  return unit < 0x80 && std::isxdigit(unit);
}

int FromHex(char16_t digit) {
  if (!IsHexDigit(digit)) throw ArgumentException("The character is no hexadecimal digit.");
  return digit <= '9' ? digit - '0' : std::tolower(digit) - 'a' + 10;
}

String EscapeData(const String& text) {
  return Escape(text.value(), {}, false);
}

String EscapeIdentifier(const String& text) {
  return Escape(text.value(), kDelimiters, false);
}

std::string EscapeIllegal(std::string_view text) {
  return Escape(text, kDelimiters, true);
}

std::string Unescape(std::string_view text, std::string_view kept) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (HasEscapeAt(text, i) && kept.find(char(EscapedByteAt(text, i))) == kept.npos) {
      plain += char(EscapedByteAt(text, i));
      // With the loop's own step this passes the whole escape, so decoded output is not read
      // again: "%2541" gives "%41".
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

String HexEscape(char16_t unit) {
  if (unit > 0xff) throw ArgumentOutOfRangeException("The character needs more than one byte.");
  return fmt::format("%{:02X}", int(unit));
}

bool IsHexEncoding(const String& text, int index) {
  const std::u16string units = String(text.value()).ToUtf16();
  return index >= 0 && HasEscapeAt(units, index);
}

char16_t HexUnescape(const String& text, int& index) {
  const std::u16string units = text.ToUtf16();
  const size_t at = CheckIndex(index, units.size());
  const bool isEscape = HasEscapeAt(units, at);
  // Moves past three units for an escape and one otherwise, so repeated calls walk through the
  // text.
  index += isEscape ? 3 : 1;
  return isEscape ? char16_t(EscapedByteAt(units, at)) : units[at];
}

std::string ToAsciiHost(std::string_view host) {
  const size_t dot = host.find('.');
  // The last label ends the recursion. After a trailing dot that label is empty and comes back
  // empty, so the dot is kept.
  if (dot == host.npos) return ToAsciiLabel(host);
  return ToAsciiLabel(host.substr(0, dot)) + "." + ToAsciiHost(host.substr(dot + 1));
}

}  // namespace kr::uri
