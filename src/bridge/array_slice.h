#pragma once

#include "base/array.h"

namespace kr {

/// A checked run of an array's elements, and the operations of `System.Array` over it. Indexes
/// given and returned start at the array's lower bound.
///
/// A comparer is any host object whose type reflects `int Compare(Ref<Object>, Ref<Object>)`;
/// without one, elements are taken in their own order.
class ArraySlice {
 public:
  explicit ArraySlice(ArrayObject& array) : array_(array), count_(array.length()) {}
  ArraySlice(ArrayObject& array, int64_t index, int64_t count);

  /// From `index` to the array's end.
  static ArraySlice From(ArrayObject& array, int64_t index);
  /// The `count` elements that end with the one at `lastIndex`.
  static ArraySlice UpTo(ArrayObject& array, int64_t lastIndex, int64_t count);
  static ArraySlice UpTo(ArrayObject& array, int64_t lastIndex);
  static ArraySlice First(ArrayObject& array, int64_t count);

  /// Copies all or, if an element does not fit, nothing. The two runs may overlap.
  void CopyTo(ArrayObject& target, int64_t index) const;
  void Clear() const;
  void Reverse() const;

  /// One less than the lower bound if there is no such element.
  int IndexOf(const Ref<Object>& value) const;
  int LastIndexOf(const Ref<Object>& value) const;
  int BinarySearch(const Ref<Object>& value, Object* comparer = nullptr) const;

  /// Moves the elements of `items`, if given, along with their keys.
  void Sort(ArrayObject* items, Object* comparer = nullptr) const;

 private:
  int lowerBound() const { return array_.dimension(0).lowerBound; }
  void RequireOneDimension() const;
  bool HasAt(int position, const Object* value) const;
  /// Element i becomes what element `order[i]` was.
  void Rearrange(const std::vector<int>& order) const;

  ArrayObject& array_;
  int start_ = 0;
  int count_;
};

}  // namespace kr
