/*
 * Turns amounts and texts into ticks and ticks back into text, refusing results that do not fit 64
 * bits. TryParse collects the numbers first and decides afterwards which of them are days. Format
 * spells its one-letter forms as patterns, and FormatPattern writes these and longer patterns
 * alike from the unsigned fields. An automatic minus sign therefore comes only from the one-letter
 * forms.
 */
#include "base/library/time_span.h"

#include <fmt/format.h>

#include <cmath>

#include "base/checks.h"
#include "base/exception.h"
#include "base/library/scanner.h"

namespace kr {

namespace {

[[noreturn]] void ThrowTooLong() {
  throw OverflowException("The time span is too long.");
}

/// A span's fields without its sign.
struct Magnitude {
  // Division cuts toward zero, so no field of a negative span is above zero and each can be made
  // positive by itself. Negating the ticks as a whole would overflow for the smallest value.
  explicit Magnitude(TimeSpan span)
      : days(std::abs(span.days())),
        hours(std::abs(span.hours())),
        minutes(std::abs(span.minutes())),
        seconds(std::abs(span.seconds())),
        fraction(std::abs(span.ticks % TimeSpan::kSecond)) {}

  int days, hours, minutes, seconds;
  int64_t fraction;
};

std::string FormatPattern(const Magnitude& span, std::string_view pattern) {
  std::string text;
  for (Scanner in(pattern); !in.atEnd();) {
    if (const auto literal = in.Literal()) {
      text += *literal;
      continue;
    }
    // A percent sign makes a single letter longer than one character, which Format needs to take
    // it for a pattern, as in "%d".
    in.Skip('%');
    const char letter = in.peek();
    const int count = in.Run();
    if (letter == 'f' || letter == 'F') {
      text += FractionDigits(span.fraction, count, letter == 'F');
    } else if (letter == 'd' && count <= 8) {
      text += fmt::format("{:0{}}", span.days, count);
    } else if ((letter == 'h' || letter == 'm' || letter == 's') && count <= 2) {
      const int field = letter == 'h' ? span.hours : letter == 'm' ? span.minutes : span.seconds;
      text += fmt::format("{:0{}}", field, count);
    } else {
      throw FormatException("The time span's format is not valid.");
    }
  }
  return text;
}

}  // namespace

TimeSpan TimeSpan::Of(double amount, int64_t unit) {
  if (std::isnan(amount)) throw ArgumentException("A time span cannot be not-a-number.");
  const int64_t unitMilliseconds = unit / kMillisecond;
  constexpr int64_t kMostMilliseconds = INT64_MAX / kMillisecond;
  // Halves round away from zero: 2.5 milliseconds give 3, or 30,000 ticks. Infinity passes through
  // and fails the range test, which also keeps the multiplication below from overflowing.
  const double milliseconds = std::round(amount * double(unitMilliseconds));
  if (std::abs(milliseconds) > double(kMostMilliseconds)) ThrowTooLong();
  return {static_cast<int64_t>(milliseconds) * kMillisecond};
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  Scanner in = Scanner::Trimmed(text);
  const bool negative = in.Skip('-');
  std::vector<int64_t> fields;
  bool hasDays = false;
  do {
    const auto field = in.Number(9);
    if (!field) return {};
    fields.push_back(*field);
  } while ((fields.size() == 1 && (hasDays = in.Skip('.'))) || in.Skip(':'));

  if (hasDays && fields.size() < 3) return {};
  // One number is days, four begin with days, and three do if the first is too large for hours:
  // "24:00:00" is 24 days. Otherwise a 0 goes in front, so "12:30" becomes 0, 12, 30 and then 0
  // seconds.
  hasDays |= fields.size() == 1 || fields.size() == 4 || (fields.size() == 3 && fields[0] > 23);
  if (!hasDays) fields.insert(fields.begin(), 0);
  const auto fraction = fields.size() == 4 && in.Skip('.') ? in.Fraction() : 0;
  // Tests that a fraction was readable, not that it is nonzero. More than four fields must fail
  // here, before resize would cut them off.
  if (!fraction || !in.atEnd() || fields.size() > 4) return {};
  fields.resize(4);
  if (fields[1] > 23 || fields[2] > 59 || fields[3] > 59) return {};

  const int64_t sign = negative ? -1 : 1;
  const int64_t time = fields[1] * kHour + fields[2] * kMinute + fields[3] * kSecond + *fraction;
  TimeSpan span;
  // The sign goes in before the sum, because the smallest span has no positive counterpart.
  if (__builtin_mul_overflow(sign * fields[0], kDay, &span.ticks) ||
      __builtin_add_overflow(span.ticks, sign * time, &span.ticks))
    return {};
  return span;
}

TimeSpan TimeSpan::Parse(const String& text) {
  if (text.isNull()) ThrowArgumentNull("text");
  if (const auto span = TryParse(text)) return *span;
  throw FormatException("The text is not a time span: " + text.text());
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  TimeSpan sum;
  if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks)) ThrowTooLong();
  return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  TimeSpan difference;
  if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks)) ThrowTooLong();
  return difference;
}

String TimeSpan::Format(std::string_view format) const {
  const Magnitude span(*this);
  if (format.size() > 1) return FormatPattern(span, format);

  std::string pattern = ticks < 0 ? "\\-" : "";
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    pattern += span.days ? R"(d\.hh\:mm\:ss)" : R"(hh\:mm\:ss)";
    if (span.fraction) pattern += "\\.fffffff";
  } else if (format == "g") {
    pattern += span.days ? R"(d\:h\:mm\:ss)" : R"(h\:mm\:ss)";
    if (span.fraction) pattern += "\\.FFFFFFF";
  } else if (format == "G") {
    pattern += R"(d\:hh\:mm\:ss\.fffffff)";
  } else {
    throw FormatException("The time span's format is not valid.");
  }
  return FormatPattern(span, pattern);
}

}  // namespace kr
