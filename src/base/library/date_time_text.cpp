#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/checks.h"
#include "base/exception.h"
#include "base/library/date_time.h"
#include "base/library/scanner.h"

namespace kr {

namespace {

constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kStandardLetters = "dDfFgGmMoOrRstTuUyY";

using Patterns = std::vector<std::string>;

Patterns Joined(const Patterns& dates, const Patterns& times) {
  Patterns joined;
  for (const std::string& date : dates) {
    for (const std::string& time : times) joined.push_back(fmt::format("{} {}", date, time));
  }
  return joined;
}

/// The usual pattern comes first.
Patterns StandardPatterns(char16_t letter) {
  switch (letter) {
    case 'd':
      return {"MM/dd/yyyy", "yyyy-MM-dd"};
    case 'D':
      return {"dddd, dd MMMM yyyy"};
    case 't':
      return {"HH:mm", "hh:mm tt", "H:mm", "h:mm tt"};
    case 'T':
      return {"HH:mm:ss"};
    case 'f':
      return Joined(StandardPatterns('D'), StandardPatterns('t'));
    case 'F':
    case 'U':
      return Joined(StandardPatterns('D'), StandardPatterns('T'));
    case 'g':
      return Joined(StandardPatterns('d'), StandardPatterns('t'));
    case 'G':
      return Joined(StandardPatterns('d'), StandardPatterns('T'));
    case 'm':
    case 'M':
      return {"MMMM dd"};
    case 'o':
    case 'O':
      return {"yyyy-MM-ddTHH:mm:ss.fffffffK"};
    case 'r':
    case 'R':
      return {"ddd, dd MMM yyyy HH:mm:ss 'GMT'"};
    case 's':
      return {"yyyy-MM-ddTHH:mm:ss"};
    case 'u':
      return {"yyyy-MM-dd HH:mm:ssZ"};
    case 'y':
    case 'Y':
      return {"yyyy MMMM"};
    default:
      throw FormatException("The date's format is not valid.");
  }
}

std::string Padded(int number, int width) {
  return fmt::format("{:0{}}", number, width);
}

std::string NumberOrName(int number, std::string_view name, int count) {
  return count <= 2 ? Padded(number, count) : std::string(count == 3 ? name.substr(0, 3) : name);
}

std::string Zone(TimeSpan offset, int count) {
  const TimeSpan size = offset.Absolute();
  std::string text = (offset.ticks < 0 ? "-" : "+") + Padded(size.hours(), std::min(count, 2));
  return count < 3 ? text : text + ":" + Padded(size.minutes(), 2);
}

/// What `count` of one letter in a row stand for.
std::string Field(DateTime date, char letter, int count) {
  const int width = std::min(count, 2);
  switch (letter) {
    case 'y':
      return Padded(count <= 2 ? date.year() % 100 : date.year(), count);
    case 'M':
      return NumberOrName(date.month(), kMonths[date.month() - 1], count);
    case 'd':
      return NumberOrName(date.day(), kDays[int(date.dayOfWeek())], count);
    case 'H':
      return Padded(date.hour(), width);
    case 'h':
      return Padded((date.hour() + 11) % 12 + 1, width);
    case 'm':
      return Padded(date.minute(), width);
    case 's':
      return Padded(date.second(), width);
    case 'f':
    case 'F':
      return FractionDigits(date.ticks() % TimeSpan::kSecond, count, letter == 'F');
    case 't':
      return std::string(date.hour() < 12 ? "AM" : "PM", width);
    case 'g':
      return "A.D.";
    case 'z':
      return Zone(date.utcOffset(), count);
    case 'K':
      if (date.kind() == DateTimeKind::Local) return Zone(date.utcOffset(), 3);
      return date.kind() == DateTimeKind::Utc ? "Z" : "";
    default:
      return std::string(count, letter);
  }
}

std::string FormatPattern(DateTime date, std::string_view pattern) {
  std::string text;
  for (Scanner in(pattern); !in.atEnd();) {
    if (const auto literal = in.Literal()) {
      text += *literal;
      continue;
    }
    in.Skip('%');
    const char letter = in.peek();
    const std::string field = Field(date, letter, in.Run());
    if (letter == 'F' && field.empty() && text.ends_with('.')) text.pop_back();
    text += field;
  }
  return text;
}

/// The position of the name, whole or in three letters, that comes next.
std::optional<int> ReadName(Scanner& in, std::span<const std::string_view> names) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (in.SkipWord(names[i]) || in.SkipWord(names[i].substr(0, 3))) return int(i);
  }
  return {};
}

/// Collects the pieces of a date's text, in whatever order they stand.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : in_(Scanner::Trimmed(text)) {}

  /// Throws if the pieces make no date.
  DateTime Read() {
    while (!in_.atEnd()) ReadPiece();
    const DateTime date = Day() + time_.value_or(TimeSpan());
    Require(!weekday_ || *weekday_ == int(date.dayOfWeek()));
    return zone_ ? (date - *zone_).ToLocalTime() : date;
  }

 private:
  struct Number {
    int value;
    bool isLong;  ///< Of more than two digits, and so a year.
  };

  static void Require(bool condition) {
    if (!condition) throw FormatException("The text is not a date.");
  }

  int ReadNumber(int maxDigits) {
    const auto number = in_.Number(maxDigits);
    Require(number.has_value());
    return int(*number);
  }

  void ReadPiece() {
    const size_t before = in_.rest().size();
    if (const auto number = in_.Number(4)) {
      if (in_.Skip(':')) return ReadTime(int(*number));
      numbers_.push_back({int(*number), before - in_.rest().size() > 2});
    } else if (const auto month = ReadName(in_, kMonths)) {
      month_ = *month + 1;
    } else if (const auto weekday = ReadName(in_, kDays)) {
      weekday_ = weekday;
    } else {
      Require(in_.Skip(' ') || in_.Skip(',') || in_.Skip('/') || in_.Skip('-') || in_.Skip('.') ||
              in_.Skip('T'));
    }
  }

  void ReadTime(int hour) {
    Require(!time_);
    const int minute = ReadNumber(2);
    const int second = in_.Skip(':') ? ReadNumber(2) : 0;
    const int64_t fraction = in_.Skip('.') ? in_.Fraction().value_or(0) : 0;
    in_.Number(18);  // Digits finer than a tick.
    in_.SkipSpaces();
    if (in_.SkipWord("AM")) {
      Require(hour <= 12);
      hour %= 12;
    } else if (in_.SkipWord("PM") && hour < 12) {
      hour += 12;
    }
    time_ = DateTime(1, 1, 1, hour, minute, second).timeOfDay() + TimeSpan{fraction};
    in_.SkipSpaces();
    ReadZone();
  }

  void ReadZone() {
    if (in_.SkipWord("Z") || in_.SkipWord("GMT")) zone_ = TimeSpan();
    const int sign = in_.Skip('+') ? 1 : in_.Skip('-') ? -1 : 0;
    if (sign == 0) return;
    const int hours = ReadNumber(2);
    in_.Skip(':');
    const int64_t minutes = in_.Number(2).value_or(0);
    Require(hours <= 14 && minutes < 60);
    zone_ = TimeSpan{sign * (hours * TimeSpan::kHour + minutes * TimeSpan::kMinute)};
  }

  /// What is left out is this year, today, or the first of the month.
  DateTime Day() {
    const DateTime today = DateTime::Now().date().WithKind(DateTimeKind::Unspecified);
    if (numbers_.empty() && !month_ && time_) return today;

    const size_t pieces = numbers_.size() + month_.has_value();
    Require(pieces == 2 || pieces == 3);
    int year = today.year();
    auto found = std::ranges::find(numbers_, true, &Number::isLong);
    if (found == numbers_.end() && pieces == 3) --found;
    if (found != numbers_.end()) {
      year = found->value + (found->isLong ? 0 : found->value < 30 ? 2000 : 1900);
      numbers_.erase(found);
    }
    if (month_) numbers_.insert(numbers_.begin(), {*month_, false});
    return {year, numbers_[0].value, numbers_.size() > 1 ? numbers_[1].value : 1};
  }

  Scanner in_;
  std::vector<Number> numbers_;
  std::optional<int> month_;
  std::optional<int> weekday_;
  std::optional<TimeSpan> time_;
  std::optional<TimeSpan> zone_;
};

}  // namespace

String DateTime::Format(std::string_view format) const {
  if (format.size() > 1) return FormatPattern(*this, format);
  const char letter = format.empty() ? 'G' : format[0];
  return FormatPattern(letter == 'U' ? ToUniversalTime() : *this, StandardPatterns(letter)[0]);
}

std::vector<String> DateTime::FormatAll(char16_t letter) const {
  std::vector<String> texts;
  for (const std::string& pattern : StandardPatterns(letter))
    texts.emplace_back(FormatPattern(letter == 'U' ? ToUniversalTime() : *this, pattern));
  return texts;
}

std::vector<String> DateTime::FormatAll() const {
  std::vector<String> texts;
  for (const char letter : kStandardLetters)
    std::ranges::move(FormatAll(letter), std::back_inserter(texts));
  return texts;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  try {
    return DateReader(text).Read();
  } catch (const Exception&) {
    return {};
  }
}

DateTime DateTime::Parse(const String& text) {
  if (text.isNull()) ThrowArgumentNull("text");
  if (const auto date = TryParse(text)) return *date;
  throw FormatException("The text is not a date: " + text.text());
}

}  // namespace kr
