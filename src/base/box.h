#pragma once

#include "base/type_of.h"

namespace kr {

/// A number, enumeration, struct or string as an object. Its `GetType` is the value's.
class Box final : public Object {
 public:
  /// Holds a copy of `value`, which must be a variable of `type`, or the default value.
  explicit Box(const Type& type, const void* value = nullptr);
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;
  ~Box() override;

  /// The object as a box, or null if it is none.
  static Box* From(Object* object);
  static const Box* From(const Object* object) { return From(const_cast<Object*>(object)); }

  void* data() { return data_; }
  const void* data() const { return data_; }

  const Type& GetType() const override { return type_; }
  String ToString() const override { return type_.Text(data_); }
  bool Equals(const Object* other) const override;
  int GetHashCode() const override { return type_.ops().hash(data_); }

 private:
  const Type& type_;
  void* data_;
  alignas(std::max_align_t) std::byte smallValue_[48];
};

/// Any value as an object: references stay themselves, everything else is boxed.
template <class T>
Ref<Object> BoxValue(const T& value) {
  if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, String>) {
    return BoxValue(String(value));
  } else {
    return TypeOf<T>().Load(&value);
  }
}

/// The way back. Throws a null-reference or invalid-cast exception if the object is no `T`.
template <class T>
T Unbox(const Handle& object) {
  T value{};
  TypeOf<T>().Store(&value, object.object());
  return value;
}

/// The value inside a box of exactly `T`, or null for any other object.
template <class T>
T* TryUnbox(const Handle& object) {
  const bool fits = object.object() && &object.object()->GetType() == &TypeOf<T>();
  return fits ? static_cast<T*>(static_cast<Box*>(object.object())->data()) : nullptr;
}

}  // namespace kr
