#pragma once

#include "base/list_operations.h"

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
class List final : public Extends<List<T>, ListOperations<List<T>, T, UntypedList>> {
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
  /// Grows with every change of the elements, so that a walk can tell that a callback made one.
  uint64_t version() const { return version_; }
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
  void Set(int index, T item) {
    std::swap((*this)[index], item);
    ++version_;
  }

  /// The elements in place, good until the list changes.
  std::span<T> span() { return {reinterpret_cast<T*>(cells_.data()), cells_.size()}; }
  auto begin() const { return ItemIterator<Ref<const List>>(this); }
  ItemsEnd end() const { return {}; }

  void Add(T item) {
    MakeRoom();
    cells_.push_back({std::move(item)});
    ++version_;
  }

  void Insert(int index, T item) {
    CheckRange(index, 0, cells_.size());
    MakeRoom();
    cells_.insert(cells_.begin() + index, {std::move(item)});
    ++version_;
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
    ++version_;
  }

  /// Throws, and removes nothing, if `match` changes the list.
  int RemoveAll(const Predicate<T>& match) {
    const auto matches = this->Tester(match);
    const int before = count();
    const uint64_t stamp = version_;
    std::vector<Cell> kept;
    kept.reserve(capacity());
    for (int i = 0; i < before; ++i) {
      if (!matches(i)) kept.push_back({Get(i)});
    }
    if (version_ != stamp)
      throw InvalidOperationException("The list changed while it was searched.");
    cells_.swap(kept);
    ++version_;
    return before - count();
  }

  void TrimExcess() {
    if (count() < static_cast<int>(capacity() * 0.9)) setCapacity(count());
  }

  const Type& elementType() const override { return TypeOf<T>(); }
  Ref<ArrayObject> ToUntypedArray() const override { return {Unchecked{}, this->ToArray()}; }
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

  std::vector<Cell> cells_;
  uint64_t version_ = 0;
};

template <class T>
using ListRef = Ref<List<T>>;

}  // namespace kr
