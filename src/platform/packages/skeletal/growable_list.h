#pragma once

#include <algorithm>

#include "base/list_operations.h"

namespace kr::skeletal {

/// A list that lays its storage open: scripts may replace `items` and write `itemCount` as they
/// please. So every operation first checks that the two still agree, and throws if they do not.
template <class T>
class GrowableList final : public Extends<GrowableList<T>, ListOperations<GrowableList<T>, T>> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.GrowableList", Module::Game);

  GrowableList() : GrowableList(0) {}
  explicit GrowableList(int capacity) : items(Array<T>::OfLength(capacity)) {}

  /// `itemCount`, checked against the array.
  int count() const {
    if (itemCount < 0 || itemCount > capacity()) [[unlikely]] {
      throw InvalidOperationException("The list's count lies outside its array.");
    }
    return itemCount;
  }

  int capacity() const { return items.length(); }
  void setCapacity(int capacity) {
    CheckRange(0, count(), CheckCount(capacity, sizeof(T)));
    if (capacity == items.length()) return;
    Array<T> resized = Array<T>::OfLength(capacity);
    this->CopyTo(resized);
    items = std::move(resized);
    ++version_;
  }

  /// Grows with every change that goes through the list, so that a walk can tell that its
  /// callback made one. Writes straight into `items` are not counted.
  uint64_t version() const { return version_; }

  /// The entries in place, for loops that run no script code and leave the list alone.
  std::span<const T> view() const {
    return {static_cast<const T*>(items.untyped().data()), static_cast<size_t>(count())};
  }
  /// The reference is good until the list changes.
  const T& operator[](int64_t index) const { return view()[CheckIndex(index, count())]; }
  T Get(int index) const { return (*this)[index]; }
  void Set(int index, T item) {
    items.Set(CheckIndex(index, count()), std::move(item));
    ++version_;
  }

  void Add(T item) { Insert(count(), std::move(item)); }

  void Insert(int index, T item) {
    CheckRange(index, 0, count());
    MakeRoomFor(1);
    // The array may be one of a narrower type, so the store that can fail comes first.
    items.Set(itemCount, std::move(item));
    T* first = entries();
    std::rotate(first + index, first + itemCount, first + itemCount + 1);
    ++itemCount;
    ++version_;
  }

  void MakeRoomFor(int added) {
    const int64_t needed = int64_t{count()} + added;
    if (needed <= capacity()) return;
    CheckCount(needed, sizeof(T));
    setCapacity(std::max({static_cast<int>(needed), 2 * capacity(), 4}));
  }

  void Reserve(int minimum) {
    if (minimum > capacity()) setCapacity(minimum);
  }

  Ref<GrowableList> Resize(int size) {
    CheckCount(size, sizeof(T));
    MakeRoomFor(size - count());
    itemCount = size;
    Wipe(size, capacity());
    ++version_;
    return this;
  }

  /// Without `wipe` the former entries stay in the array.
  void Clear(bool wipe = true) {
    itemCount = 0;
    if (wipe) Wipe(0, capacity());
    ++version_;
  }

  void RemoveAt(int index) { RemoveRange(static_cast<int>(CheckIndex(index, count())), 1); }

  void RemoveRange(int index, int length) {
    CheckRange(index, length, count());
    T* first = entries();
    std::rotate(first + index, first + index + length, first + itemCount);
    itemCount -= length;
    Wipe(itemCount, itemCount + length);
    ++version_;
  }

  T RemoveLast() {
    if (count() == 0) throw InvalidOperationException("The list is empty.");
    T last = Get(itemCount - 1);
    RemoveAt(itemCount - 1);
    return last;
  }

  /// Throws, and removes nothing, if `match` changes the list.
  int RemoveAll(const Predicate<T>& match) {
    const auto matches = this->Tester(match);
    const int before = count();
    const uint64_t stamp = version_;
    std::vector<T> kept;
    for (int i = 0; i < before; ++i) {
      if (!matches(i)) kept.push_back(Get(i));
    }
    if (version_ != stamp)
      throw InvalidOperationException("The list changed while it was searched.");
    Assign(kept);
    return before - itemCount;
  }

  /// `source` must not lie in this list's array.
  void Assign(std::span<const T> source) {
    const int size = static_cast<int>(source.size());
    if (size != count()) Resize(size);
    for (int i = 0; i < size; ++i) items.Set(i, source[i]);
    ++version_;
  }

  void TrimExcess() { setCapacity(count()); }

  Array<T> items;
  int itemCount = 0;

 private:
  T* entries() const { return static_cast<T*>(items.untyped().data()); }

  uint64_t version_ = 0;

  void Wipe(int from, int to) {
    // What is released here may be the last owner of this list.
    const Array<T> array = items;
    std::fill(entries() + from, entries() + to, T());
  }
};

template <class T>
using GrowableListRef = Ref<GrowableList<T>>;

/// A list of references to `T`, which is what most of the runtime's lists are.
template <class T>
using ListOf = GrowableListRef<Ref<T>>;

template <class T>
ListOf<T> NewListOf() {
  return New<GrowableList<Ref<T>>>();
}

}  // namespace kr::skeletal
