#include "base/library/scanner.h"

#include <fmt/format.h>
#include <strings.h>

#include "base/exception.h"

namespace kr {

namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr int kFractionDigits = 7;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

Scanner Scanner::Trimmed(std::string_view text) {
  Scanner scanner(text.substr(0, text.find_last_not_of(kSpaces) + 1));
  scanner.SkipSpaces();
  return scanner;
}

bool Scanner::Skip(char expected) {
  if (!rest_.starts_with(expected)) return false;
  rest_.remove_prefix(1);
  return true;
}

bool Scanner::SkipWord(std::string_view word) {
  if (rest_.size() < word.size() || strncasecmp(rest_.data(), word.data(), word.size()) != 0)
    return false;
  rest_.remove_prefix(word.size());
  return true;
}

void Scanner::SkipSpaces() {
  rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpaces), rest_.size()));
}

std::optional<int64_t> Scanner::Number(int maxDigits) {
  if (!IsDigit(peek())) return {};
  int64_t number = 0;
  for (; maxDigits > 0 && IsDigit(peek()); --maxDigits, rest_.remove_prefix(1))
    number = number * 10 + (peek() - '0');
  return number;
}

std::optional<int64_t> Scanner::Fraction() {
  const size_t before = rest_.size();
  std::optional<int64_t> fraction = Number(kFractionDigits);
  for (size_t digits = before - rest_.size(); fraction && digits < kFractionDigits; ++digits)
    *fraction *= 10;
  return fraction;
}

int Scanner::Run() {
  const char repeated = peek();
  int count = 0;
  while (Skip(repeated)) ++count;
  return count;
}

std::optional<std::string> Scanner::Literal() {
  const char opening = peek();
  if (opening != '\\' && opening != '\'' && opening != '"') return {};
  rest_.remove_prefix(1);
  const size_t length = opening == '\\' ? 1 : rest_.find(opening);
  if (length > rest_.size()) throw FormatException("The format ends inside a literal.");
  std::string literal(rest_.substr(0, length));
  rest_.remove_prefix(opening == '\\' ? length : length + 1);
  return literal;
}

std::string FractionDigits(int64_t fraction, int count, bool trimZeros) {
  if (count > kFractionDigits) throw FormatException("A fraction has at most seven digits.");
  std::string digits = fmt::format("{:07}", fraction).substr(0, count);
  if (trimZeros) digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

}  // namespace kr
