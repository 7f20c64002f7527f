#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "base/object.h"

namespace kr {

/// One share in an object. `Ref`, `Array` and the delegates add only a static type to it, which
/// lets them be copied and dropped where that type is incomplete.
class Handle {
 public:
  Handle() = default;
  explicit Handle(const Object* object) : object_(const_cast<Object*>(object)) {
    if (object_) object_->Retain();
  }
  Handle(const Handle& other) : Handle(other.object_) {}
  Handle(Handle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~Handle() {
    if (object_) object_->Release();
  }

  /// The old object is let go last, so its destructor already sees the new value.
  Handle& operator=(Handle other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  /// Takes over the first share of an object that was just allocated.
  static Handle Adopt(Object* object) {
    Handle handle;
    handle.object_ = object;
    return handle;
  }

  /// The plain pointer, also of a destroyed object.
  Object* object() const { return object_; }

  /// The engine's null test: false for null and for a destroyed engine object.
  explicit operator bool() const { return IsAlive(object_); }
  bool operator==(std::nullptr_t) const { return !IsAlive(object_); }

 protected:
  Object* Require() const {
    if (!object_) [[unlikely]]
      ThrowNullReference();
    return object_;
  }

 private:
  Object* object_ = nullptr;
};

/// Selects the constructor of a typed handle that takes the caller's word for the type.
struct Unchecked {};

template <class T>
concept HandleType = std::derived_from<T, Handle>;

/// An owning reference to a class or interface. Dereferencing null throws.
template <class T>
class Ref : public Handle {
 public:
  using Pointee = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) : Handle(AsObject(pointer)) {}
  Ref(Unchecked, Handle handle) : Handle(std::move(handle)) {}

  template <class U>
  requires(!std::same_as<U, T> && !std::same_as<T, Object> && std::is_convertible_v<U*, T*>)
      Ref(Ref<U> other)
      : Handle(std::move(other)) {}

  /// Any reference, array or delegate is an object.
  template <HandleType Other>
  requires(std::same_as<T, Object> && !std::same_as<Other, Ref>) Ref(Other other)
      : Handle(std::move(other)) {}

  /// The plain pointer, also of a destroyed object.
  T* get() const { return FromObject(object()); }
  T* operator->() const { return FromObject(Require()); }
  T& operator*() const { return *FromObject(Require()); }

  // References to collections index and iterate like the collections themselves.
  template <class Key>
  decltype(auto) operator[](const Key& key) const {
    return (**this)[key];
  }
  auto begin() const requires requires(T& items) { items.begin(); }
  { return (**this).begin(); }
  auto end() const requires requires(T& items) { items.end(); }
  { return (**this).end(); }

  /// Identity.
  using Handle::operator==;
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return object() == other.object();
  }
  template <class U>
  bool operator==(U* other) const {
    return object() == AsObject(other);
  }

 private:
  template <class U>
  static const Object* AsObject(U* pointer) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return pointer;
    } else {
      return dynamic_cast<const Object*>(pointer);
    }
  }

  static T* FromObject(Object* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return {Unchecked{}, Handle::Adopt(new T(std::forward<Args>(args)...))};
}

/// The untyped half of `WeakRef`.
class WeakHandle {
 public:
  WeakHandle() = default;
  explicit WeakHandle(const Object* object);
  WeakHandle(const WeakHandle& other);
  WeakHandle(WeakHandle&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  ~WeakHandle();

  WeakHandle& operator=(WeakHandle other) noexcept {
    std::swap(anchor_, other.anchor_);
    return *this;
  }

  /// The plain pointer, for the thread that the object's owners are on.
  Object* object() const { return anchor_ ? anchor_->object.load() : nullptr; }
  /// A share in the object, or none once it is gone. Safe while another thread drops the last.
  Handle Lock() const;

 private:
  Object::Anchor* anchor_ = nullptr;
};

/// A link that does not keep its object alive, such as one back to an owner. It may be locked
/// while another thread lets go of the object.
template <class T>
class WeakRef : public WeakHandle {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(const Ref<T>& target) : WeakHandle(target.object()) {}
  WeakRef(T* target) : WeakRef(Ref<T>(target)) {}

  /// The object, or null once it is gone.
  Ref<T> Lock() const { return {Unchecked{}, WeakHandle::Lock()}; }
};

}  // namespace kr

template <class T>
struct std::hash<kr::Ref<T>> {
  size_t operator()(const kr::Ref<T>& ref) const { return hash<const void*>()(ref.object()); }
};
