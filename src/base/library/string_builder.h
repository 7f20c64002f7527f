#pragma once

#include <climits>

#include "base/array.h"

namespace kr {

/// A text of 16-bit units that is changed in place. Every index and count is checked, and a change
/// that fails leaves the text as it was.
class StringBuilder final : public Extends<StringBuilder> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.Text.StringBuilder", Module::Core);

  /// A capacity of 0 stands for the usual one.
  explicit StringBuilder(int capacity = 0, int maxCapacity = INT_MAX);

  /// `count` units from `start`, which must lie within `units`.
  static std::u16string_view Range(std::u16string_view units, int start, int count);

  std::u16string_view units() const { return units_; }
  String ToString() const override { return String::FromUtf16(units_); }

  int length() const { return int(units_.size()); }
  /// Cuts the text, or fills it up with zeros.
  void setLength(int length);
  int capacity() const { return capacity_; }
  void setCapacity(int capacity);
  int maxCapacity() const { return maxCapacity_; }
  int EnsureCapacity(int capacity);

  char16_t Get(int index) const { return units_[CheckIndex(index, units_.size())]; }
  void Set(int index, char16_t unit) { units_[CheckIndex(index, units_.size())] = unit; }

  void Append(std::u16string_view units, int times = 1) { Insert(length(), units, times); }
  void Insert(int index, std::u16string_view units, int times = 1);
  void Remove(int start, int count);
  /// Every occurrence that lies wholly within the range.
  void Replace(std::u16string_view old, std::u16string_view replacement, int start, int count);
  void CopyTo(int start, const Array<char16_t>& destination, int destinationStart, int count) const;

  /// Text and both capacities.
  bool IsSameAs(const Ref<StringBuilder>& other) const;

 private:
  void MakeRoomFor(int64_t length);

  std::u16string units_;
  int capacity_;
  int maxCapacity_;
};

}  // namespace kr
