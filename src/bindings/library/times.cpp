#include "base/exception.h"
#include "base/library/conversion.h"
#include "base/library/date_time.h"
#include "bindings/wrap/rows.h"
#include "bindings/wrap/value_equality.h"

namespace kr {

namespace {

/// Everything comes after null.
template <class T>
int CompareToObject(T self, const Ref<Object>& other) {
  if (!other.get()) return 1;
  if (const T* value = TryUnbox<T>(other)) return self.CompareTo(*value);
  throw ArgumentException("The object is no " + TypeOf<T>().name() + ".");
}

template <class T>
bool TryParse(const String& text, Out<T> value) {
  const std::optional<T> parsed = T::TryParse(text);
  value = parsed.value_or(T());
  return parsed.has_value();
}

template <class T>
void DescribeComparisons(Wrap<T>& w) {
  w.Static("Compare(left, right)", [](T left, T right) { return left.CompareTo(right); });
  w.Method("CompareTo(other)", kMember<&CompareToObject<T>>);
  w.Method("CompareTo(other)", kMember<&T::CompareTo>);
}

template <class T>
void DescribeEquals(Wrap<T>& w) {
  const auto equal = [](T left, T right) { return left == right; };
  w.Method("Equals(other)", kMember<&EqualsObject<T>>);
  w.Method("Equals(other)", equal);
  w.Static("Equals(left, right)", equal);
}

template <class T>
void DescribeOrderOperators(Wrap<T>& w) {
  DescribeEqualityOperators(w);
  w.Operator("op_LessThan(left, right)", [](T left, T right) { return left < right; });
  w.Operator("op_LessThanOrEqual(left, right)", [](T left, T right) { return left <= right; });
  w.Operator("op_GreaterThan(left, right)", [](T left, T right) { return left > right; });
  w.Operator("op_GreaterThanOrEqual(left, right)", [](T left, T right) { return left >= right; });
}

template <int64_t Unit>
TimeSpan SpanOf(double amount) {
  return TimeSpan::Of(amount, Unit);
}

template <int64_t Unit>
double Total(TimeSpan span) {
  return span.In(Unit);
}

void Describe(Wrap<TimeSpan>& w) {
  using T = TimeSpan;
  const auto add = [](T left, T right) { return left + right; };
  const auto subtract = [](T left, T right) { return left - right; };
  const auto negate = [](T span) { return -span; };
  w.Method("Add(span)", add);
  DescribeComparisons(w);
  w.Static<&SpanOf<T::kDay>>("FromDays(amount)");
  w.Method<&T::Absolute>("Duration");
  DescribeEquals(w);
  w.Method<&T::GetHashCode>("GetHashCode");
  w.Static<&SpanOf<T::kHour>>("FromHours(amount)");
  w.Static<&SpanOf<T::kMillisecond>>("FromMilliseconds(amount)");
  w.Static<&SpanOf<T::kMinute>>("FromMinutes(amount)");
  w.Method("Negate", negate);
  w.Static<&SpanOf<T::kSecond>>("FromSeconds(amount)");
  w.Method("Subtract(span)", subtract);
  w.Static("FromTicks(ticks)", [](int64_t ticks) { return T{ticks}; });
  w.Static<&T::Parse>("Parse(text)");
  w.Static<&TryParse<T>>("TryParse(text, value)");
  w.Method<&T::ToString>("ToString");
  w.Method<&T::Format>("ToString(format)");

  w.Operator("op_UnaryNegation(span)", negate);
  w.Operator("op_Subtraction(left, right)", subtract);
  w.Operator("op_UnaryPlus(span)", [](T span) { return span; });
  w.Operator("op_Addition(left, right)", add);
  DescribeOrderOperators(w);

  w.Property<&T::ticks>("Ticks");
  w.Property<&T::days>("Days");
  w.Property<&T::hours>("Hours");
  w.Property<&T::milliseconds>("Milliseconds");
  w.Property<&T::minutes>("Minutes");
  w.Property<&T::seconds>("Seconds");
  w.Property<&Total<T::kDay>>("TotalDays");
  w.Property<&Total<T::kHour>>("TotalHours");
  w.Property<&Total<T::kMillisecond>>("TotalMilliseconds");
  w.Property<&Total<T::kMinute>>("TotalMinutes");
  w.Property<&Total<T::kSecond>>("TotalSeconds");
}

template <int64_t Unit>
DateTime Later(DateTime date, double amount) {
  return date + TimeSpan::Of(amount, Unit);
}

template <FixedName Format>
String Formatted(DateTime date) {
  return date.Format(Format);
}

void DescribeConstructors(Wrap<DateTime>& w) {
  w.Constructor<int64_t>("(ticks)");
  w.Constructor<int64_t, DateTimeKind>("(ticks, kind)");
  w.Constructor<int, int, int>("(year, month, day)");
  w.Constructor<int, int, int, int, int, int>("(year, month, day, hour, minute, second)");
  w.Constructor(
      "(year, month, day, hour, minute, second, kind)",
      [](int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
        return DateTime(year, month, day, hour, minute, second, 0, kind);
      });
  w.Constructor<int, int, int, int, int, int, int>(
      "(year, month, day, hour, minute, second, millisecond)");
  w.Constructor<int, int, int, int, int, int, int, DateTimeKind>(
      "(year, month, day, hour, minute, second, millisecond, kind)");
}

void DescribeProperties(Wrap<DateTime>& w) {
  using D = DateTime;
  w.Property<&D::date>("Date");
  w.Property<&D::day>("Day");
  w.Property<&D::dayOfWeek>("DayOfWeek");
  w.Property<&D::dayOfYear>("DayOfYear");
  w.Property<&D::hour>("Hour");
  w.Property<&D::kind>("Kind");
  w.Property<&D::millisecond>("Millisecond");
  w.Property<&D::minute>("Minute");
  w.Property<&D::month>("Month");
  w.Property<&D::Now>("Now");
  w.Property<&D::UtcNow>("UtcNow");
  w.Property<&D::second>("Second");
  w.Property<&D::ticks>("Ticks");
  w.Property<&D::timeOfDay>("TimeOfDay");
  w.Property("Today", [] { return D::Now().date(); });
  w.Property<&D::year>("Year");
  w.Field("MinValue", [] { return D(); });
  w.Field("MaxValue", [] { return D(D::kMaxTicks); });
}

void Describe(Wrap<DateTime>& w) {
  using D = DateTime;
  const auto add = [](D date, TimeSpan span) { return date + span; };
  const auto subtract = [](D date, TimeSpan span) { return date - span; };
  const auto difference = [](D left, D right) { return left - right; };
  DescribeConstructors(w);
  w.Method("Add(value)", add);
  w.Method<&Later<TimeSpan::kDay>>("AddDays(amount)");
  w.Method<&Later<TimeSpan::kHour>>("AddHours(amount)");
  w.Method<&Later<TimeSpan::kMillisecond>>("AddMilliseconds(amount)");
  w.Method<&Later<TimeSpan::kMinute>>("AddMinutes(amount)");
  w.Method("AddMonths(months)", [](D date, int months) { return date.AddMonths(months); });
  w.Method<&Later<TimeSpan::kSecond>>("AddSeconds(amount)");
  w.Method("AddTicks(ticks)", [](D date, int64_t ticks) { return date + TimeSpan{ticks}; });
  w.Method("AddYears(years)",
           [](D date, int years) { return date.AddMonths(int64_t{12} * years); });
  DescribeComparisons(w);
  w.Static<&D::DaysInMonth>("DaysInMonth(year, month)");
  DescribeEquals(w);
  w.Static<&D::FromBinary>("FromBinary(packed)");
  w.Static("FromFileTime(time)",
           [](int64_t time) { return D::FromFileTimeUtc(time).ToLocalTime(); });
  w.Static<&D::FromFileTimeUtc>("FromFileTimeUtc(fileTime)");
  w.Static<&D::FromAutomationDate>("FromOADate(days)");
  w.Method<&D::IsDaylightSavingTime>("IsDaylightSavingTime");
  w.Static("SpecifyKind(date, kind)",
           [](D date, DateTimeKind kind) { return date.WithKind(kind); });
  w.Method<&D::ToBinary>("ToBinary");
  w.Method<&D::GetHashCode>("GetHashCode");
  w.Static<&D::IsLeapYear>("IsLeapYear(year)");
  w.Static<&D::Parse>("Parse(text)");
  w.Method("Subtract(value)", difference);
  w.Method("Subtract(value)", subtract);
  w.Method<&D::ToAutomationDate>("ToOADate");
  w.Method("ToFileTime", [](D date) { return date.ToUniversalTime().ToFileTimeUtc(); });
  w.Method<&D::ToFileTimeUtc>("ToFileTimeUtc");
  w.Method<&D::ToLocalTime>("ToLocalTime");
  w.Method<&Formatted<"D">>("ToLongDateString");
  w.Method<&Formatted<"T">>("ToLongTimeString");
  w.Method<&Formatted<"d">>("ToShortDateString");
  w.Method<&Formatted<"t">>("ToShortTimeString");
  w.Method<&D::ToString>("ToString");
  w.Method<&D::Format>("ToString(format)");
  w.Method<&D::ToUniversalTime>("ToUniversalTime");
  w.Static<&TryParse<D>>("TryParse(text, value)");
  w.Method("GetDateTimeFormats", [](D date) { return Array<String>::Of(date.FormatAll()); });
  w.Method("GetDateTimeFormats(letter)",
           [](D date, char16_t letter) { return Array<String>::Of(date.FormatAll(letter)); });
  w.Method("GetTypeCode", [](D) { return TypeCode::DateTime; });

  w.Operator("op_Addition(date, span)", add);
  w.Operator("op_Subtraction(date, span)", subtract);
  w.Operator("op_Subtraction(left, right)", difference);
  DescribeOrderOperators(w);
  DescribeProperties(w);
}

}  // namespace

void AddTimeRows(Rows& rows) {
  rows.Add<DateTime>(Describe);
  rows.Add<TimeSpan>(Describe);
}

}  // namespace kr
