#pragma once

#include "base/array.h"
#include "base/delegate.h"
#include "base/searching.h"

namespace kr {

/// What every list can do for code that knows its element type only at run time.
class UntypedList : public Object {
 public:
  virtual const Type& elementType() const = 0;
  virtual Ref<ArrayObject> ToUntypedArray() const = 0;
  /// Throws an invalid-cast exception if `item` is not of the element type.
  virtual void AddUntyped(const Object* item) = 0;
};

/// The growable list that the host shares with the scripts. Every index is checked, also between
/// the calls of a callback, which may change the list. A removed element is released only after
/// the list is in order again.
template <class T>
class List final : public Extends<List<T>, UntypedList> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.Collections.Generic.List", Module::Core);

  List() = default;
  explicit List(int capacity) { setCapacity(capacity); }

  /// A new list holding copies of `items`.
  template <class Items = std::initializer_list<T>>
  static Ref<List> Of(const Items& items) {
    Ref<List> list = New<List>();
    for (const auto& item : items) list->Add(item);
    return list;
  }

  int count() const { return static_cast<int>(cells_.size()); }
  bool empty() const { return cells_.empty(); }
  int capacity() const { return static_cast<int>(cells_.capacity()); }

  void setCapacity(int capacity) {
    CheckRange(0, count(), CheckCount(capacity, sizeof(T)));
    std::vector<Cell> resized;
    resized.reserve(capacity);
    for (Cell& cell : cells_) resized.push_back(std::move(cell));
    cells_.swap(resized);
  }

  /// The reference is good until the list changes: copy the element before running script code.
  T& operator[](int64_t index) { return cells_[CheckIndex(index, cells_.size())].item; }
  const T& operator[](int64_t index) const { return cells_[CheckIndex(index, cells_.size())].item; }
  T Get(int index) const { return (*this)[index]; }
  void Set(int index, T item) { std::swap((*this)[index], item); }

  /// The elements in place, good until the list changes.
  std::span<T> span() { return {reinterpret_cast<T*>(cells_.data()), cells_.size()}; }
  auto begin() const { return ItemIterator<Ref<const List>>(this); }
  ItemsEnd end() const { return {}; }

  void Add(T item) {
    MakeRoom();
    cells_.push_back({std::move(item)});
  }

  void Insert(int index, T item) {
    CheckRange(index, 0, cells_.size());
    MakeRoom();
    cells_.insert(cells_.begin() + index, {std::move(item)});
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int index) { RemoveRange(static_cast<int>(CheckIndex(index, cells_.size())), 1); }
  void Clear() { RemoveRange(0, count()); }

  void RemoveRange(int index, int length) {
    CheckRange(index, length, cells_.size());
    std::vector<Cell> removed;
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (int i = 0; i < length; ++i) removed.push_back(std::move(cells_[index + i]));
    }
    cells_.erase(cells_.begin() + index, cells_.begin() + index + length);
  }

  int RemoveAll(const Predicate<T>& match) {
    const auto matches = Tester(match);
    const int before = count();
    std::vector<Cell> kept;
    kept.reserve(capacity());
    for (int i = 0; i < before; ++i) {
      if (!matches(i)) kept.push_back({Get(i)});
    }
    cells_.swap(kept);
    return before - count();
  }

  void TrimExcess() {
    if (count() < static_cast<int>(capacity() * 0.9)) setCapacity(count());
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const { return IndexOf(item, 0); }
  int IndexOf(const T& item, int start) const { return IndexOf(item, start, count() - start); }
  int IndexOf(const T& item, int start, int length) const {
    return FindForwards(start, length, count(), Matcher(item));
  }

  int LastIndexOf(const T& item) const { return LastIndexOf(item, count() - 1); }
  int LastIndexOf(const T& item, int start) const {
    if (start >= count()) ThrowIndexOutOfRange(start, cells_.size());
    return LastIndexOf(item, start, start + 1);
  }
  int LastIndexOf(const T& item, int start, int length) const {
    return empty() ? -1 : FindBackwards(start, length, count(), Matcher(item));
  }

  int BinarySearch(const T& item) const {
    return BinarySearchPosition(0, count(), [&](int i) { return CompareValues((*this)[i], item); });
  }

  bool Exists(const Predicate<T>& match) const { return FindIndex(match) >= 0; }
  T Find(const Predicate<T>& match) const { return GetOrDefault(FindIndex(match)); }
  T FindLast(const Predicate<T>& match) const { return GetOrDefault(FindLastIndex(match)); }

  int FindIndex(const Predicate<T>& match) const { return FindIndex(0, match); }
  int FindIndex(int start, const Predicate<T>& match) const {
    return FindIndex(start, count() - start, match);
  }
  int FindIndex(int start, int length, const Predicate<T>& match) const {
    return FindForwards(start, length, count(), Tester(match));
  }

  int FindLastIndex(const Predicate<T>& match) const { return FindLastIndex(count() - 1, match); }
  int FindLastIndex(int start, const Predicate<T>& match) const {
    return FindLastIndex(start, start + 1, match);
  }
  int FindLastIndex(int start, int length, const Predicate<T>& match) const {
    return FindBackwards(start, length, count(), Tester(match));
  }

  Ref<List> FindAll(const Predicate<T>& match) const {
    const auto matches = Tester(match);
    Ref<List> found = New<List>();
    for (int i = 0, size = count(); i < size; ++i) {
      if (matches(i)) found->Add(Get(i));
    }
    return found;
  }

  bool TrueForAll(const Predicate<T>& match) const {
    const auto matches = Tester(match);
    return FindForwards(0, count(), count(), [&](int i) { return !matches(i); }) < 0;
  }

  void ForEach(const Action<T>& action) const {
    if (!action) ThrowArgumentNull("action");
    for (int i = 0, size = count(); i < size; ++i) {
      action(Get(i));
      if (count() != size) throw InvalidOperationException("The list changed while it was walked.");
    }
  }

  void Reverse() { Reverse(0, count()); }
  void Reverse(int index, int length) {
    CheckRange(index, length, cells_.size());
    for (int low = index, high = index + length - 1; low < high; ++low, --high) {
      std::swap(cells_[low], cells_[high]);
    }
  }

  void Sort() {
    SortBy([](const T& left, const T& right) { return CompareValues(left, right); });
  }
  void Sort(const Comparison<T>& comparison) {
    if (!comparison) ThrowArgumentNull("comparison");
    SortBy(comparison);
  }

  Ref<List> GetRange(int index, int length) const {
    CheckRange(index, length, cells_.size());
    Ref<List> range = New<List>(length);
    for (int i = 0; i < length; ++i) range->Add(Get(index + i));
    return range;
  }

  void CopyTo(const Array<T>& array) const { CopyTo(array, 0); }
  void CopyTo(const Array<T>& array, int arrayIndex) const {
    CopyTo(0, array, arrayIndex, count());
  }
  void CopyTo(int index, const Array<T>& array, int arrayIndex, int length) const {
    if (!array) ThrowArgumentNull("array");
    CheckRange(index, length, cells_.size());
    CheckRange(arrayIndex, length, array.length());
    for (int i = 0; i < length; ++i) array.Set(arrayIndex + i, Get(index + i));
  }

  Array<T> ToArray() const {
    Array<T> array = Array<T>::OfLength(count());
    CopyTo(array);
    return array;
  }

  const Type& elementType() const override { return TypeOf<T>(); }
  Ref<ArrayObject> ToUntypedArray() const override { return {Unchecked{}, ToArray()}; }
  void AddUntyped(const Object* item) override {
    T value{};
    TypeOf<T>().Store(&value, item);
    Add(std::move(value));
  }

 private:
  // Keeps a list of bool from turning into the standard library's packed bits.
  struct Cell {
    T item;
  };

  void MakeRoom() {
    if (count() == capacity()) setCapacity(empty() ? 4 : 2 * count());
  }

  T GetOrDefault(int index) const { return index < 0 ? T() : Get(index); }

  auto Matcher(const T& item) const {
    return [this, &item](int index) { return ValuesEqual((*this)[index], item); };
  }

  auto Tester(const Predicate<T>& match) const {
    if (!match) ThrowArgumentNull("match");
    return [this, &match](int index) { return match(Get(index)); };
  }

  // Sorts a copy, so that a comparison which throws or changes the list harms nothing.
  void SortBy(FunctionRef<int(const T&, const T&)> compare) {
    std::vector<Cell> copy = cells_;
    const std::vector<int> order = SortedOrder(
        count(), [&](int left, int right) { return compare(copy[left].item, copy[right].item); });
    if (copy.size() != cells_.size()) {
      throw InvalidOperationException("The list changed while it was sorted.");
    }
    for (int i = 0; i < count(); ++i) std::swap(cells_[i], copy[order[i]]);
  }

  std::vector<Cell> cells_;
};

template <class T>
using ListRef = Ref<List<T>>;

}  // namespace kr
