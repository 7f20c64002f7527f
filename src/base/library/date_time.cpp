#include "base/library/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/exception.h"

namespace kr {

namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kSecond>>;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::sys_days day) {
  return Ticks(day - kFirstDay).count();
}

constexpr int64_t kSystemEpoch = TicksAt({});
constexpr int64_t kFileTimeEpoch = TicksAt(chrono::year(1601) / 1 / 1);
constexpr int64_t kAutomationEpoch = TicksAt(chrono::year(1899) / 12 / 30);
constexpr int64_t kMillisecondsPerDay = TimeSpan::kDay / TimeSpan::kMillisecond;
constexpr int kKindShift = 62;
constexpr int64_t kTicksMask = (int64_t{1} << kKindShift) - 1;

int64_t Within(int64_t value, int64_t lowest, int64_t highest, const std::string& what) {
  if (value < lowest || value > highest)
    throw ArgumentOutOfRangeException("The " + what + " is out of range.");
  return value;
}

/// The local zone's rules at an instant of universal time.
tm ZoneAt(int64_t utcTicks) {
  const time_t seconds = utcTicks / TimeSpan::kSecond - kSystemEpoch / TimeSpan::kSecond;
  tm fields{};
  localtime_r(&seconds, &fields);
  return fields;
}

int64_t OffsetAt(int64_t utcTicks) {
  return ZoneAt(utcTicks).tm_gmtoff * TimeSpan::kSecond;
}

DateTime Clamped(int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks_(Within(ticks, 0, kMaxTicks, "date")), kind_(kind) {
  Within(int(kind), 0, int(DateTimeKind::Local), "kind of date");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(0, kind) {
  Within(day, 1, DaysInMonth(year, month), "day");
  ticks_ = TicksAt(chrono::year(year) / month / day) +
           Within(hour, 0, 23, "hour") * TimeSpan::kHour +
           Within(minute, 0, 59, "minute") * TimeSpan::kMinute +
           Within(second, 0, 59, "second") * TimeSpan::kSecond +
           Within(millisecond, 0, 999, "millisecond") * TimeSpan::kMillisecond;
}

DateTime DateTime::UtcNow() {
  const auto sinceEpoch = chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch());
  return DateTime(kSystemEpoch + sinceEpoch.count(), DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
  return DaysInMonth(year, 2) == 29;
}

int DateTime::DaysInMonth(int year, int month) {
  Within(year, 1, 9999, "year");
  Within(month, 1, 12, "month");
  return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

chrono::year_month_day DateTime::calendarDay() const {
  return kFirstDay + chrono::days(ticks_ / TimeSpan::kDay);
}

DateTime DateTime::AddMonths(int64_t months) const {
  const auto total = int(Within(year() * 12 + month() - 1 + months, 12, 9999 * 12 + 11, "date"));
  const int newYear = total / 12;
  const int newMonth = total % 12 + 1;
  const DateTime midnight(newYear, newMonth, std::min(day(), DaysInMonth(newYear, newMonth)));
  return midnight.WithKind(kind_) + timeOfDay();
}

TimeSpan DateTime::utcOffset() const {
  return {kind_ == DateTimeKind::Utc ? 0 : OffsetAt(ticks_ - OffsetAt(ticks_))};
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Clamped(ticks_ + OffsetAt(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  return Clamped(ticks_ - utcOffset().ticks, DateTimeKind::Utc);
}

bool DateTime::IsDaylightSavingTime() const {
  return kind_ != DateTimeKind::Utc && ZoneAt(ToUniversalTime().ticks_).tm_isdst > 0;
}

int64_t DateTime::ToBinary() const {
  const int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  return ticks | int64_t(uint64_t(kind_) << kKindShift);
}

DateTime DateTime::FromBinary(int64_t packed) {
  const DateTime instant(packed & kTicksMask);
  return packed < 0 ? instant.ToLocalTime() : instant.WithKind(DateTimeKind(packed >> kKindShift));
}

int64_t DateTime::ToFileTimeUtc() const {
  const int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  return Within(ticks - kFileTimeEpoch, 0, kMaxTicks, "file time");
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
  return DateTime(kFileTimeEpoch + Within(fileTime, 0, kMaxTicks, "file time"), DateTimeKind::Utc);
}

double DateTime::ToAutomationDate() const {
  // A time on the first day stands for a time without a date.
  const int64_t ticks = ticks_ < TimeSpan::kDay ? ticks_ + kAutomationEpoch : ticks_;
  if (DateTime(ticks).year() < 100) throw OverflowException("The date is before the year 100.");
  int64_t milliseconds = (ticks - kAutomationEpoch) / TimeSpan::kMillisecond;
  const int64_t fraction = milliseconds % kMillisecondsPerDay;
  if (fraction < 0) milliseconds -= 2 * (kMillisecondsPerDay + fraction);
  return double(milliseconds) / double(kMillisecondsPerDay);
}

DateTime DateTime::FromAutomationDate(double days) {
  if (!(days > -657'435 && days < 2'958'466)) throw ArgumentException("The date is out of range.");
  int64_t ticks = TimeSpan::Of(days, TimeSpan::kDay).ticks;
  if (ticks < 0) ticks -= 2 * (ticks % TimeSpan::kDay);
  return DateTime(kAutomationEpoch + ticks);
}

}  // namespace kr
