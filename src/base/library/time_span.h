#pragma once

#include <compare>
#include <optional>

#include "base/values.h"

namespace kr {

/// A length of time in ticks of 100 nanoseconds. Arithmetic throws when it overflows.
struct TimeSpan {
  static constexpr TypeDecl kType = DeclareBlittableStruct("System.TimeSpan", Module::Core);

  // The units, in ticks.
  static constexpr int64_t kMillisecond = 10'000;
  static constexpr int64_t kSecond = 1000 * kMillisecond;
  static constexpr int64_t kMinute = 60 * kSecond;
  static constexpr int64_t kHour = 60 * kMinute;
  static constexpr int64_t kDay = 24 * kHour;

  /// So many of a unit, rounded to whole milliseconds.
  static TimeSpan Of(double amount, int64_t unit);
  /// Reads "[-]days", "[-][days.]hours:minutes[:seconds[.fraction]]" and the "g" format.
  static std::optional<TimeSpan> TryParse(std::string_view text);
  static TimeSpan Parse(const String& text);

  int days() const { return static_cast<int>(ticks / kDay); }
  int hours() const { return static_cast<int>(ticks / kHour % 24); }
  int minutes() const { return static_cast<int>(ticks / kMinute % 60); }
  int seconds() const { return static_cast<int>(ticks / kSecond % 60); }
  int milliseconds() const { return static_cast<int>(ticks / kMillisecond % 1000); }
  /// The whole span in a unit.
  double In(int64_t unit) const { return double(ticks) * (1.0 / double(unit)); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  TimeSpan Absolute() const { return ticks < 0 ? -*this : *this; }

  auto operator<=>(const TimeSpan&) const = default;
  int CompareTo(TimeSpan other) const { return CompareValues(ticks, other.ticks); }
  int GetHashCode() const { return HashValue(ticks); }

  String ToString() const { return Format("c"); }
  /// Knows "c", "g", "G" and patterns of d, h, m, s, f and F.
  String Format(std::string_view format) const;

  int64_t ticks = 0;
};

}  // namespace kr
