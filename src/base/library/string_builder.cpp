/*
 * Keeps the text in a UTF-16 string and counts its capacity in a separate number, which follows
 * its own growth rule and does not size the string's storage. Edits that may lengthen the text
 * pass the new total through MakeRoomFor, which raises the capacity or throws. That call comes
 * before the string is touched, so a refused edit changes nothing.
 */
#include "base/library/string_builder.h"

#include <algorithm>

#include "base/exception.h"

namespace kr {

namespace {

constexpr int kUsualCapacity = 16;

}  // namespace

StringBuilder::StringBuilder(int capacity, int maxCapacity)
    : capacity_(0), maxCapacity_(maxCapacity) {
  if (maxCapacity < 1) throw ArgumentOutOfRangeException("The maximum capacity must be positive.");
  // The length is still 0, so setCapacity refuses a negative value here. A capacity of 0 under a
  // maximum of 5 becomes 5, not 16.
  setCapacity(capacity == 0 ? std::min(kUsualCapacity, maxCapacity) : capacity);
}

std::u16string_view StringBuilder::Range(std::u16string_view units, int start, int count) {
  CheckRange(start, count, units.size());
  return units.substr(start, count);
}

void StringBuilder::setLength(int length) {
  MakeRoomFor(length);
  units_.resize(length);
}

void StringBuilder::setCapacity(int capacity) {
  if (capacity < length() || capacity > maxCapacity_)
    throw ArgumentOutOfRangeException("The capacity is below the length or above the maximum.");
  capacity_ = int(CheckCount(capacity, sizeof(char16_t)));
}

int StringBuilder::EnsureCapacity(int capacity) {
  if (capacity < 0 || capacity > capacity_) setCapacity(capacity);
  return capacity_;
}

void StringBuilder::MakeRoomFor(int64_t length) {
  CheckCount(length, sizeof(char16_t));
  if (length > maxCapacity_) throw ArgumentOutOfRangeException("The text would be too long.");
  // Doubles, but within the needed length and the maximum: from 16, a length of 17 gives 32 and
  // one of 40 gives 40, while a maximum of 20 turns the 32 into 20. The check above keeps clamp's
  // lower bound from exceeding its upper one.
  if (length > capacity_)
    capacity_ = int(std::clamp<int64_t>(int64_t{2} * capacity_, length, maxCapacity_));
}

void StringBuilder::Insert(int index, std::u16string_view units, int times) {
  CheckRange(index, 0, units_.size());
  if (times < 0) throw ArgumentOutOfRangeException("The count must not be negative.");
  const int64_t added = std::ssize(units) * times;
  MakeRoomFor(length() + added);
  units_.insert(index, added, u'\0');
  for (int64_t at = index; at < index + added; at += std::ssize(units))
    std::ranges::copy(units, units_.begin() + at);
}

void StringBuilder::Remove(int start, int count) {
  CheckRange(start, count, units_.size());
  units_.erase(start, count);
}

void StringBuilder::Replace(std::u16string_view old, std::u16string_view replacement, int start,
                            int count) {
  std::u16string_view rest = Range(units_, start, count);
  // An empty text would match at once and cut nothing from `rest`, so the loop would not end.
  if (old.empty()) throw ArgumentException("The text to replace must not be empty.");
  std::u16string replaced;
  // The search resumes behind the match, so inserted text is not searched again: replacing "aa"
  // with "a" turns "aaaa" into "aa".
  for (size_t at = rest.find(old); at != rest.npos; at = rest.find(old)) {
    replaced.append(rest.substr(0, at)).append(replacement);
    CheckCount(std::ssize(replaced), sizeof(char16_t));
    rest.remove_prefix(at + old.size());
  }
  replaced += rest;
  MakeRoomFor(length() - count + std::ssize(replaced));
  units_.replace(start, count, replaced);
}

void StringBuilder::CopyTo(int start, const Array<char16_t>& destination, int destinationStart,
                           int count) const {
  CheckRange(destinationStart, count, destination.length());
  std::ranges::copy(Range(units_, start, count), destination.span().begin() + destinationStart);
}

bool StringBuilder::IsSameAs(const Ref<StringBuilder>& other) const {
  return other && units_ == other->units_ && capacity_ == other->capacity_ &&
         maxCapacity_ == other->maxCapacity_;
}

}  // namespace kr
