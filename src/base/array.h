#pragma once

#include <initializer_list>

#include "base/checks.h"
#include "base/item_iterator.h"
#include "base/type_of.h"

namespace kr {

/// An array of any element type and rank, for code that learns the type only at run time.
/// Elements lie in one block, the last index running fastest. Its size never changes.
class ArrayObject final : public Object {
 public:
  using Declared = ArrayObject;
  using Super = Object;
  static constexpr TypeDecl kType = DeclareAbstractClass("System.Array", Module::Core);

  struct Dimension {
    int64_t length;
    int lowerBound = 0;
  };

  ArrayObject(const Type& elementType, int64_t length);
  ArrayObject(const Type& elementType, std::vector<Dimension> dimensions);
  ArrayObject(const ArrayObject&) = delete;
  ArrayObject& operator=(const ArrayObject&) = delete;
  ~ArrayObject() override;

  const Type& GetType() const override { return type_; }
  const Type& elementType() const { return *type_.elementType(); }

  /// The number of elements over all dimensions.
  int length() const { return length_; }
  int rank() const { return static_cast<int>(dimensions_.size()); }
  const Dimension& dimension(int index) const;

  void* data() const { return data_; }
  /// The address of the element at that position in the block.
  void* At(int64_t position) const;
  /// The position of the element with one index per dimension, lower bounds taken into account.
  int PositionOf(std::span<const int64_t> indexes) const;

  Ref<Object> GetValue(int64_t position) const;
  /// Null stores the default value.
  void SetValue(int64_t position, const Object* value);

  /// Throws an array-type-mismatch exception if an array of references cannot hold `value`.
  void CheckStore(const Object* value) const;

 private:
  const Type& type_;
  std::vector<Dimension> dimensions_;
  int length_ = 0;
  std::byte* data_ = nullptr;
};

/// A reference to a shared one-dimensional array; null until one is made or assigned. Every index
/// is checked. Arrays of references are covariant, so their elements are written through `Set`.
template <class T>
class Array : public Handle {
 public:
  using Element = T;

  Array() = default;
  Array(std::nullptr_t) {}
  Array(Unchecked, Handle handle) : Handle(std::move(handle)) {}

  template <class U>
  requires(HandleType<U> && !std::same_as<U, T> && std::is_convertible_v<U, T>)
      Array(Array<U> other)
      : Handle(std::move(other)) {}

  /// A new array of default values.
  static Array OfLength(int64_t length) {
    return {Unchecked{}, New<ArrayObject>(TypeOf<T>(), length)};
  }

  /// A new array holding copies of `items`.
  template <class Items = std::initializer_list<T>>
  static Array Of(const Items& items) {
    Array array = OfLength(static_cast<int64_t>(items.size()));
    int index = 0;
    for (const auto& item : items) array.Set(index++, item);
    return array;
  }

  ArrayObject& untyped() const { return *static_cast<ArrayObject*>(Require()); }
  int length() const { return untyped().length(); }

  decltype(auto) operator[](int64_t index) const {
    if constexpr (HandleType<T>) {
      // Constant, so that an assignment to this copy does not compile.
      return static_cast<const T>(T(Unchecked{}, Slot<Handle>(index)));
    } else {
      return Slot<T>(index);
    }
  }

  void Set(int64_t index, T value) const {
    if constexpr (HandleType<T>) {
      untyped().CheckStore(value.object());
      Slot<Handle>(index) = std::move(value);
    } else {
      Slot<T>(index) = std::move(value);
    }
  }

  std::span<T> span() const requires(!HandleType<T>) {
    return {static_cast<T*>(untyped().data()), static_cast<size_t>(length())};
  }

  std::vector<T> ToVector() const {
    std::vector<T> items;
    items.reserve(length());
    for (int i = 0; i < length(); ++i) items.push_back((*this)[i]);
    return items;
  }

  ItemIterator<Array> begin() const { return ItemIterator<Array>(*this); }
  ItemsEnd end() const { return {}; }

  /// Identity.
  using Handle::operator==;
  bool operator==(const Array& other) const { return object() == other.object(); }

 private:
  template <class Stored>
  Stored& Slot(int64_t index) const {
    const ArrayObject& array = untyped();
    return static_cast<Stored*>(array.data())[CheckIndex(index, array.length())];
  }
};

}  // namespace kr
