/*
 * Exposes StringBuilder and CharEnumerator to scripts. The script class has many overloads for
 * each operation, so a value of any type is first turned into UTF-16 text by one of the Units
 * functions, and a few templates do the rest. Append ends in Insert, AppendRange in InsertRange
 * and Replace in ReplaceRange. Each of them returns the same builder, which lets scripts chain
 * calls.
 */
#include "base/composite_format.h"
#include "base/library/char_enumerator.h"
#include "base/library/conversion.h"
#include "base/library/string_builder.h"
#include "bindings/wrap/rows.h"

namespace kr {

namespace {

using Builder = Ref<StringBuilder>;
using Self = StringBuilder&;
using Text = const String&;
using Chars = const Array<char16_t>&;
using Any = const Ref<Object>&;

// What a value adds to a text; null adds nothing.

template <class T>
std::u16string Units(const T& value) {
  return ValueText(value).ToUtf16();
}

// As a non-template, this is preferred over the template above for a Decimal, which has its own
// text function.
std::u16string Units(Decimal number) {
  return DecimalText(number).ToUtf16();
}

// A boxed Decimal is unboxed first, so it gives the same text as one passed directly. Everything
// else, null included, goes to ValueText.
std::u16string Units(Any value) {
  const Decimal* number = TryUnbox<Decimal>(value);
  return number ? Units(*number) : ValueText(value).ToUtf16();
}

// A null array gives an empty text instead of being read.
std::u16string Units(Chars units) {
  return units ? std::u16string(units.span().begin(), units.span().end()) : u"";
}

// T is always named when registering, and may be a reference such as `const String&`. Callers in
// this file pass it on explicitly, because deduction from `value` would drop the reference and
// make another instance.
template <class T>
Builder Insert(Self self, int index, T value) {
  self.Insert(index, Units(value));
  return &self;
}

// Appending is inserting at the end: with 5 units in the builder, the value goes in at index 5.
template <class T>
Builder Append(Self self, T value) {
  return Insert<T>(self, self.length(), value);
}

// The range applies to the value's units and not to the builder: "hello" with start 1 and count 3
// inserts "ell" at `index`.
template <class T>
Builder InsertRange(Self self, int index, T value, int start, int count) {
  self.Insert(index, StringBuilder::Range(Units(value), start, count));
  return &self;
}

template <class T>
Builder AppendRange(Self self, T value, int start, int count) {
  return InsertRange<T>(self, self.length(), value, start, count);
}

// Here the range is the part of the builder to search. The old and new values may be strings or
// single characters, since both become texts first.
template <class T>
Builder ReplaceRange(Self self, T old, T replacement, int start, int count) {
  self.Replace(Units(old), Units(replacement), start, count);
  return &self;
}

// The whole builder is the range: with 8 units, start is 0 and count is 8.
template <class T>
Builder Replace(Self self, T old, T replacement) {
  return ReplaceRange<T>(self, old, replacement, 0, self.length());
}

// Takes the arguments by value, so replacing an element below leaves the caller's own list as it
// was.
Builder AppendFormatAll(Self self, Text format, std::vector<Ref<Object>> arguments) {
  // The number formats know only binary numbers.
  for (Ref<Object>& argument : arguments) {
    // The formatted number has the precision of a double, about 15 to 17 significant digits, so a
    // longer Decimal is rounded here.
    if (TryUnbox<Decimal>(argument)) argument = ChangeType(argument, TypeOf<double>());
  }
  return Append<Text>(self, CompositeFormat(format, arguments));
}

// Gathers separate arguments into one vector, so that all the AppendFormat overloads share the
// Decimal conversion.
template <class... Args>
Builder AppendFormat(Self self, Text format, Args... arguments) {
  return AppendFormatAll(self, format, {arguments...});
}

template <class... T>
void DescribeAppends(Wrap<StringBuilder>& w) {
  (w.Method<&Append<T>>("Append(value)"), ...);
}

template <class... T>
void DescribeInserts(Wrap<StringBuilder>& w) {
  (w.Method<&Insert<T>>("Insert(index, value)"), ...);
}

// Makes a builder that already holds `units`. The capacity asked for may be too small for the
// text: "hello" with capacity 0 then needs room for 5, which EnsureCapacity requests before the
// text is appended.
Builder Holding(std::u16string_view units, int capacity) {
  Builder builder = New<StringBuilder>(capacity);
  builder->EnsureCapacity(int(units.size()));
  builder->Append(units);
  return builder;
}

void Describe(Wrap<StringBuilder>& w) {
  w.Constructor<>();
  w.Constructor<int>("(capacity)");
  w.Constructor(
      "(text)", [](Text text) { return Holding(Units(text), 0); }, 150661521);
  w.Constructor("(text, capacity)",
                [](Text text, int capacity) { return Holding(Units(text), capacity); });
  w.Constructor("(text, start, count, capacity)",
                [](Text text, int start, int count, int capacity) {
                  // The part is cut out first, so the builder only has to make room for `count`
                  // units and not for the whole text.
                  return Holding(StringBuilder::Range(Units(text), start, count), capacity);
                });
  w.Constructor<int, int>("(capacity, maxCapacity)");

  w.Method<&StringBuilder::EnsureCapacity>("EnsureCapacity(capacity)");
  w.Method<&StringBuilder::ToString>("ToString");
  // The range is counted in UTF-16 units, so a character outside the basic plane takes two of
  // them.
  w.Method("ToString(start, count)", [](Self self, int start, int count) {
    return String::FromUtf16(StringBuilder::Range(self.units(), start, count));
  });
  w.Method("Clear", [](Self self) {
    self.setLength(0);
    return Builder(&self);
  });
  w.Method("Append(unit, times)", [](Self self, char16_t unit, int times) {
    // Views the single unit as a text of length 1. The view points at the parameter, which lives
    // until the call ends.
    self.Append({&unit, 1}, times);
    return Builder(&self);
  });
  w.Method<&AppendRange<Chars>>("Append(value, start, count)");
  w.Method<&Append<Text>>("Append(value)");
  w.Method<&AppendRange<Text>>("Append(value, start, count)");
  // A line ends in a single "\n" on every platform, here and in the overload below. The character
  // literal makes T char16_t.
  w.Method("AppendLine", [](Self self) { return Append(self, u'\n'); });
  w.Method("AppendLine(line)",
           [](Self self, Text line) { return Append<Text>(self, line + "\n"); });
  w.Method<&StringBuilder::CopyTo>("CopyTo(start, destination, destinationStart, count)");
  w.Method("Insert(index, text, times)", [](Self self, int index, Text text, int times) {
    self.Insert(index, Units(text), times);
    return Builder(&self);
  });
  w.Method("Remove(start, count)", [](Self self, int start, int count) {
    self.Remove(start, count);
    return Builder(&self);
  });
  // Text is not in this pack because Append<Text> is registered above; listing it again would add
  // the same overload twice.
  DescribeAppends<bool, int8_t, uint8_t, char16_t, int16_t, int, int64_t, float, double, Decimal,
                  uint16_t, uint32_t, uint64_t, Any, Chars>(w);
  DescribeInserts<Text, bool, int8_t, uint8_t, int16_t, char16_t, Chars>(w);
  w.Method<&InsertRange<Chars>>("Insert(index, value, start, count)");
  // The second half of the Insert overloads. No type appears in both packs, so each is registered
  // once.
  DescribeInserts<int, int64_t, float, double, Decimal, uint16_t, uint32_t, uint64_t, Any>(w);
  // Shares its text with the AppendFormatAll line below. The two differ in the type of
  // `arguments`: one object here, a whole list there.
  w.Method<&AppendFormat<Any>>("AppendFormat(format, arguments)");
  w.Method<&AppendFormat<Any, Any>>("AppendFormat(format, first, second)");
  w.Method<&AppendFormat<Any, Any, Any>>("AppendFormat(format, first, second, third)");
  w.Method<&AppendFormatAll>("AppendFormat(format, arguments)");
  w.Method<&Replace<Text>>("Replace(old, replacement)");
  w.Method<&StringBuilder::IsSameAs>("Equals(other)");
  w.Method<&ReplaceRange<Text>>("Replace(old, replacement, start, count)");
  // The same two templates serve characters: Units turns each char16_t into a text before
  // replacing.
  w.Method<&Replace<char16_t>>("Replace(old, replacement)");
  w.Method<&ReplaceRange<char16_t>>("Replace(old, replacement, start, count)");

  w.Property<&StringBuilder::capacity, &StringBuilder::setCapacity>("Capacity", 373045708,
                                                                    1306505693);
  w.Property<&StringBuilder::maxCapacity>("MaxCapacity");
  w.Property<&StringBuilder::length, &StringBuilder::setLength>("Length");
  w.Indexer<&StringBuilder::Get, &StringBuilder::Set>("[index]");
}

void Describe(Wrap<CharEnumerator>& w) {
  w.Method<&CharEnumerator::Clone>("Clone");
  w.Method<&CharEnumerator::MoveNext>("MoveNext");
  w.Method<&CharEnumerator::Dispose>("Dispose");
  w.Method<&CharEnumerator::Reset>("Reset");
  w.Property<&CharEnumerator::current>("Current");
}

}  // namespace

void AddTextBuilderRows(Rows& rows) {
  // The type given to Add selects the Describe overload, as both have the same name.
  rows.Add<StringBuilder>(Describe);
  rows.Add<CharEnumerator>(Describe);
}

}  // namespace kr
