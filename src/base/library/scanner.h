#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kr {

/// Takes the pieces of a date, a time or a format off the front of a text.
class Scanner {
 public:
  /// White space around the text does not count.
  static Scanner Trimmed(std::string_view text);
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool atEnd() const { return rest_.empty(); }
  /// 0 at the end.
  char peek() const { return atEnd() ? '\0' : rest_.front(); }
  std::string_view rest() const { return rest_; }

  bool Skip(char expected);
  /// Ignores case.
  bool SkipWord(std::string_view word);
  void SkipSpaces();

  /// Up to `maxDigits` decimal digits, which is 18 at most.
  std::optional<int64_t> Number(int maxDigits);
  /// The digits after a decimal point, in ten-millionths.
  std::optional<int64_t> Fraction();
  /// How often the next character stands in a row.
  int Run();
  /// A format's quoted text or escaped character, if one is next. Throws if it is not closed.
  std::optional<std::string> Literal();

 private:
  std::string_view rest_;
};

/// The first `count` digits of a fraction given in ten-millionths. Throws for more than seven.
std::string FractionDigits(int64_t fraction, int count, bool trimZeros);

}  // namespace kr
