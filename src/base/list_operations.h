#pragma once

#include "base/array.h"
#include "base/delegate.h"
#include "base/searching.h"

namespace kr {

/// The searching, sorting and copying of a list, whatever its storage. `Derived` supplies `count`,
/// `Add`, `RemoveAt` and a checked `Get`, `Set` and `[]`; as every element is reached through
/// those, a callback may change the list.
template <class Derived, class T, class Base = Object>
class ListOperations : public Base {
 public:
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) self().RemoveAt(index);
    return index >= 0;
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const { return IndexOf(item, 0); }
  int IndexOf(const T& item, int start) const { return IndexOf(item, start, size() - start); }
  int IndexOf(const T& item, int start, int length) const {
    return FindForwards(start, length, size(), Matcher(item));
  }

  int LastIndexOf(const T& item) const { return LastIndexOf(item, size() - 1); }
  int LastIndexOf(const T& item, int start) const {
    if (start >= size()) ThrowIndexOutOfRange(start, size());
    return LastIndexOf(item, start, start + 1);
  }
  int LastIndexOf(const T& item, int start, int length) const {
    return size() == 0 ? -1 : FindBackwards(start, length, size(), Matcher(item));
  }

  int BinarySearch(const T& item) const {
    return BinarySearchPosition(0, size(), [&](int i) { return CompareValues(self()[i], item); });
  }

  bool Exists(const Predicate<T>& match) const { return FindIndex(match) >= 0; }
  T Find(const Predicate<T>& match) const { return GetOrDefault(FindIndex(match)); }
  T FindLast(const Predicate<T>& match) const { return GetOrDefault(FindLastIndex(match)); }

  int FindIndex(const Predicate<T>& match) const { return FindIndex(0, match); }
  int FindIndex(int start, const Predicate<T>& match) const {
    return FindIndex(start, size() - start, match);
  }
  int FindIndex(int start, int length, const Predicate<T>& match) const {
    return FindForwards(start, length, size(), Tester(match));
  }

  int FindLastIndex(const Predicate<T>& match) const { return FindLastIndex(size() - 1, match); }
  int FindLastIndex(int start, const Predicate<T>& match) const {
    return FindLastIndex(start, start + 1, match);
  }
  int FindLastIndex(int start, int length, const Predicate<T>& match) const {
    return FindBackwards(start, length, size(), Tester(match));
  }

  Ref<Derived> FindAll(const Predicate<T>& match) const {
    const auto matches = Tester(match);
    Ref<Derived> found = New<Derived>();
    for (int i = 0, length = size(); i < length; ++i) {
      if (matches(i)) found->Add(self().Get(i));
    }
    return found;
  }

  bool TrueForAll(const Predicate<T>& match) const {
    const auto matches = Tester(match);
    return FindForwards(0, size(), size(), [&](int i) { return !matches(i); }) < 0;
  }

  void ForEach(const Action<T>& action) const {
    if (!action) ThrowArgumentNull("action");
    for (int i = 0, length = size(); i < length; ++i) {
      action(self().Get(i));
      if (size() != length)
        throw InvalidOperationException("The list changed while it was walked.");
    }
  }

  void Reverse() { Reverse(0, size()); }
  void Reverse(int index, int length) {
    CheckRange(index, length, size());
    for (int low = index, high = index + length - 1; low < high; ++low, --high) {
      T item = self().Get(low);
      self().Set(low, self().Get(high));
      self().Set(high, std::move(item));
    }
  }

  void Sort() {
    SortBy([](const T& left, const T& right) { return CompareValues(left, right); });
  }
  void Sort(const Comparison<T>& comparison) {
    if (!comparison) ThrowArgumentNull("comparison");
    SortBy(comparison);
  }

  Ref<Derived> GetRange(int index, int length) const {
    CheckRange(index, length, size());
    Ref<Derived> range = New<Derived>(length);
    for (int i = 0; i < length; ++i) range->Add(self().Get(index + i));
    return range;
  }

  void CopyTo(const Array<T>& array) const { CopyTo(array, 0); }
  void CopyTo(const Array<T>& array, int arrayIndex) const { CopyTo(0, array, arrayIndex, size()); }
  void CopyTo(int index, const Array<T>& array, int arrayIndex, int length) const {
    if (!array) ThrowArgumentNull("array");
    CheckRange(index, length, size());
    CheckRange(arrayIndex, length, array.length());
    for (int i = 0; i < length; ++i) array.Set(arrayIndex + i, self().Get(index + i));
  }

  Array<T> ToArray() const {
    Array<T> array = Array<T>::OfLength(size());
    CopyTo(array);
    return array;
  }

 protected:
  auto Tester(const Predicate<T>& match) const {
    if (!match) ThrowArgumentNull("match");
    return [this, &match](int index) { return match(self().Get(index)); };
  }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
  const Derived& self() const { return static_cast<const Derived&>(*this); }
  int size() const { return self().count(); }

  T GetOrDefault(int index) const { return index < 0 ? T() : self().Get(index); }

  auto Matcher(const T& item) const {
    return [this, &item](int index) { return ValuesEqual(self()[index], item); };
  }

  // Sorts a copy, so that a comparison which throws or changes the list harms nothing, and what it
  // wrote is not overwritten by the sorted copy.
  void SortBy(FunctionRef<int(const T&, const T&)> compare) {
    const uint64_t stamp = Stamp();
    const Array<T> copy = ToArray();
    const std::vector<int> order = SortedOrder(
        copy.length(), [&](int left, int right) { return compare(copy[left], copy[right]); });
    if (Stamp() != stamp) throw InvalidOperationException("The list changed while it was sorted.");
    for (int i = 0; i < size(); ++i) self().Set(i, copy[order[i]]);
  }

  // Tells whether a callback changed the list: by its count of changes where it keeps one.
  uint64_t Stamp() const {
    if constexpr (requires(const Derived& list) { list.version(); }) {
      return self().version();
    } else {
      return static_cast<uint64_t>(size());
    }
  }
};

}  // namespace kr
