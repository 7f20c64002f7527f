#pragma once

#include <chrono>
#include <vector>

#include "base/library/time_span.h"

namespace kr {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

constexpr TypeDecl DeclareType(DateTimeKind) {
  return DeclareBoxedEnum("System.DateTimeKind", Module::Core);
}

constexpr TypeDecl DeclareType(DayOfWeek) {
  return DeclareBoxedEnum("System.DayOfWeek", Module::Core);
}

/// An instant of the years 1 to 9999, in ticks since their start. Whatever would leave them throws.
/// Comparisons ignore the kind; texts are those of the invariant culture.
class DateTime {
 public:
  static constexpr TypeDecl kType = DeclareBoxedStruct("System.DateTime", Module::Core);
  static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kDay - 1;

  DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = {});
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateTimeKind kind = {});

  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
  DateTime date() const { return *this - timeOfDay(); }
  TimeSpan timeOfDay() const { return {ticks_ % TimeSpan::kDay}; }
  int year() const { return int(calendarDay().year()); }
  int month() const { return static_cast<int>(unsigned(calendarDay().month())); }
  int day() const { return static_cast<int>(unsigned(calendarDay().day())); }
  int dayOfYear() const { return (*this - DateTime(year(), 1, 1)).days() + 1; }
  DayOfWeek dayOfWeek() const { return DayOfWeek((ticks_ / TimeSpan::kDay + 1) % 7); }
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  int millisecond() const { return timeOfDay().milliseconds(); }

  DateTime operator+(TimeSpan span) const {
    return DateTime((TimeSpan{ticks_} + span).ticks, kind_);
  }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int64_t months) const;

  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
  int CompareTo(DateTime other) const { return CompareValues(ticks_, other.ticks_); }
  int GetHashCode() const { return HashValue(ticks_); }

  /// Both take an unspecified kind for the one that they convert from, and stop at the limits.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  /// How far the local zone is ahead of universal time; zero for a universal instant.
  TimeSpan utcOffset() const;
  bool IsDaylightSavingTime() const;

  /// Ticks and kind in one number. A local time is packed as universal time.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t packed);
  /// Ticks since the start of 1601, in universal time. An unspecified kind counts as universal.
  int64_t ToFileTimeUtc() const;
  static DateTime FromFileTimeUtc(int64_t fileTime);
  /// Days since 30 December 1899; the fraction always counts forward from midnight.
  double ToAutomationDate() const;
  static DateTime FromAutomationDate(double days);

  String ToString() const { return Format("G"); }
  /// A standard format's letter, or a pattern.
  String Format(std::string_view format) const;
  /// The text in each pattern that a standard format stands for, or that any of them does.
  std::vector<String> FormatAll(char16_t letter) const;
  std::vector<String> FormatAll() const;
  /// Reads what the standard formats write. A time with a zone becomes a local time.
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(const String& text);

 private:
  std::chrono::year_month_day calendarDay() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace kr
