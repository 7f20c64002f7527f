#pragma once

#include <cstring>
#include <utility>

#include "base/out.h"
#include "bindings/wrap/marshal.h"

// One class for each way that a parameter of an entry function can arrive. Each is made from the
// `Native` value, fails in `Check` once all of them are made if it cannot serve, hands the member
// its argument through `get`, writes back in `Commit` once the member has returned, and tidies up
// in `Fail` if it has not.

namespace kr {

/// For a binding's lambda: a `ref` parameter that, unlike a plain `T&`, is 0 after a failure.
template <class T>
struct RefOrZero : Out<T> {
  using Out<T>::Out;
  operator T&() const { return **this; }
};

namespace arguments {

template <class NativeForm>
struct ReadOnly {
  using Native = NativeForm;
  static void Check() {}
  static void Commit() {}
  static void Fail(Native) {}
};

template <class T>
struct Value : ReadOnly<typename Marshal<T>::Native> {
  static constexpr Slot kSlot = Marshal<T>::kSlot;

  explicit Value(typename Marshal<T>::Native native) : value(Marshal<T>::In(native)) {}
  auto&& get() { return std::move(value); }

  decltype(Marshal<T>::In({})) value;
};

/// Whether a struct is read from the script's memory one 4-byte member at a time. The runtime has
/// just copied it there member by member, and a wider load over two such stores is not served from
/// the store queue: it waits until both have reached the cache. A struct of up to 16 bytes goes on
/// in registers, where the compiler would read two members at once; a larger one is handed on by
/// reference.
template <class T>
inline constexpr bool kReadByMember = alignof(T) == 4 && sizeof(T) % 4 == 0 && sizeof(T) <= 16;

template <class T, size_t... Offsets>
[[gnu::always_inline]] inline T ReadByMember(const T* source, std::index_sequence<Offsets...>) {
  T copy;
  const auto move = [&](size_t offset) __attribute__((always_inline)) {
    float member;
    std::memcpy(&member, reinterpret_cast<const char*>(source) + offset, sizeof(member));
#if defined(__x86_64__) || defined(__i386__)
    asm("" : "+x"(member));  // Keeps the compiler from joining this load with the next.
#endif
    std::memcpy(reinterpret_cast<char*>(&copy) + offset, &member, sizeof(member));
  };
  (move(Offsets * sizeof(float)), ...);
  return copy;
}

/// The struct is the mirror's own by-value parameter, so a larger one needs no second copy. It is
/// read only when the member is called, after the receiver has been found, so that it goes
/// straight from the script's memory into the registers of the call.
template <class T>
struct ByPointer : ReadOnly<const T*> {
  static constexpr Slot kSlot = {&TypeOf<T>, Passing::Pointer};

  explicit ByPointer(const T* native) : native(native) {}
  decltype(auto) get() {
    if constexpr (kReadByMember<T>) {
      return ReadByMember(native, std::make_index_sequence<sizeof(T) / sizeof(float)>());
    } else {
      return *native;
    }
  }

  const T* native;
};

/// A parameter `T&` of a class: the call fails for null.
template <class T>
struct Required : ReadOnly<ScriptPtr> {
  static constexpr Slot kSlot = {&TypeOf<T>, Passing::Value};

  explicit Required(ScriptPtr native) : object(Marshal<Ref<T>>::In(native)) {}
  T& get() { return *object; }

  Ref<T> object;
};

template <class T, Passing How, bool ZeroOnFailure>
struct Variable {
  using Native = typename Marshal<T>::Native*;
  static constexpr Slot kSlot = {&TypeOf<T>, How};

  explicit Variable(Native native)
      : slot(native), value(How == Passing::Ref ? Marshal<T>::In(*native) : T()) {}
  static void Check() {}
  T& get() { return value; }
  void Commit() { *slot = Marshal<T>::Out(value); }
  static void Fail(Native native) {
    if (ZeroOnFailure) std::memset(static_cast<void*>(native), 0, sizeof(*native));
  }

  Native slot;
  T value;
};

/// The receiver of a class or interface, borrowed from the object table. A wrong one fails only
/// after the other arguments have been converted.
template <class T>
struct ObjectSelf : ReadOnly<int32_t> {
  explicit ObjectSelf(int32_t handle)
      : object(crossing::Receiver(handle, *detail::kKnownAtStart<T>)) {}
  void Check() const {
    if (!object) [[unlikely]]
      ThrowNullReference();
  }
  T& get() {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T&>(*object);
    } else {
      return dynamic_cast<T&>(*object);
    }
  }

  Object* object;
};

/// The same for a member that takes its receiver as a `Ref` or is a delegate's.
template <class T>
struct HandleSelf : ReadOnly<int32_t> {
  explicit HandleSelf(int32_t handle)
      : object(Unchecked{}, Handle(crossing::Receiver(handle, TypeOf<T>()))) {}
  void Check() const {
    if (!object.object()) [[unlikely]]
      ThrowNullReference();
  }
  const T& get() { return object; }

  T object;
};

/// The member works on a copy, so a failure leaves the box as it was.
template <class T, bool IsConst>
struct BoxedSelf : ReadOnly<int32_t> {
  explicit BoxedSelf(int32_t handle)
      : box(crossing::HandleTarget(handle)), value(Marshal<T>::FromBox(box)) {}
  T& get() { return value; }
  void Commit() {
    if (!IsConst) *static_cast<T*>(crossing::BoxContents(box, TypeOf<T>())) = value;
  }

  Object* box;
  T value;
};

/// The member works on the script's own struct.
template <class T>
struct BlittableSelf : ReadOnly<T*> {
  explicit BlittableSelf(T* native) : value(*native) {}
  T& get() { return value; }

  T& value;
};

/// The script object that a constructor is called for.
struct NativeSelf : ReadOnly<ScriptPtr> {
  explicit NativeSelf(ScriptPtr native) : object(native) {}
  ScriptPtr get() { return object; }

  ScriptPtr object;
};

template <class Parameter>
inline constexpr bool kIsMutableReference =
    std::is_lvalue_reference_v<Parameter> && !std::is_const_v<std::remove_reference_t<Parameter>>;

template <class Parameter, bool StructsByPointer, class T = std::remove_cvref_t<Parameter>>
struct Choose {
  using Plain = std::conditional_t<StructsByPointer && BlittableStruct<T>, ByPointer<T>, Value<T>>;
  using Argument = std::conditional_t<
      ObjectClass<T>, Required<T>,
      std::conditional_t<kIsMutableReference<Parameter>, Variable<T, Passing::Ref, false>, Plain>>;
};

template <class Parameter, bool StructsByPointer, class T>
struct Choose<Parameter, StructsByPointer, Out<T>> {
  using Argument = Variable<T, Passing::Out, true>;
};

template <class Parameter, bool StructsByPointer, class T>
struct Choose<Parameter, StructsByPointer, RefOrZero<T>> {
  using Argument = Variable<T, Passing::Ref, true>;
};

/// The class for a parameter. A method, an operator, a constructor and a delegate's call take a
/// blittable struct by pointer; accessors take it by value, its index and the value set alike.
/// Compiled scripts rely on both forms under unchanged names.
template <class Parameter, bool StructsByPointer>
using For = typename Choose<Parameter, StructsByPointer>::Argument;

/// The class for the receiver of a member of `T` that takes it as `Parameter`.
template <class T, class Parameter>
using SelfFor = std::conditional_t<
    BlittableStruct<T>, BlittableSelf<T>,
    std::conditional_t<BoxedStruct<T>, BoxedSelf<T, !kIsMutableReference<Parameter>>,
                       std::conditional_t<HandleType<std::remove_cvref_t<Parameter>>,
                                          HandleSelf<std::conditional_t<HandleType<T>, T, Ref<T>>>,
                                          ObjectSelf<T>>>>;

}  // namespace arguments
}  // namespace kr
