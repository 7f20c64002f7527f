#pragma once

#include <tuple>

#include "base/box.h"
#include "base/callable.h"
#include "bindings/wrap/crossing.h"

// What an entry function calls: stateless function objects that state their `Result` and their
// `Parameters`, the receiver first. A "place" is one whose result is a variable.

namespace kr::callees {

template <class Lambda>
struct OfLambda : Lambda, CallableTraits<Lambda> {
  static_assert(std::is_empty_v<Lambda>, "a binding's lambda cannot capture");
};

/// A function, a member function, a data member or a static variable.
template <auto Pointer, class = decltype(Pointer)>
struct Of : CallableTraits<decltype(Pointer)> {
  template <class Self, class... Args>
  requires std::is_member_function_pointer_v<decltype(Pointer)>
  [[gnu::always_inline]] decltype(auto) operator()(Self& self, Args&&... args) const {
    return (self.*Pointer)(static_cast<Args&&>(args)...);
  }

  template <class... Args>
  requires std::is_pointer_v<decltype(Pointer)>
  [[gnu::always_inline]] decltype(auto) operator()(Args&&... args) const {
    return Pointer(static_cast<Args&&>(args)...);
  }
};

template <auto Pointer, class T, class Owner>
requires(!std::is_function_v<T>) struct Of<Pointer, T Owner::*> {
  using Result = T&;
  using Parameters = TypeList<Owner&>;
  [[gnu::always_inline]] T& operator()(Owner& self) const { return self.*Pointer; }
};

template <auto Pointer, class T>
requires(!std::is_function_v<T>) struct Of<Pointer, T*> {
  using Result = T&;
  using Parameters = TypeList<>;
  [[gnu::always_inline]] T& operator()() const { return *Pointer; }
};

template <class F>
concept Callee = requires {
  typename F::Parameters;
};

/// A lambda as a callee; a callee stays as it is.
template <class F>
using From = std::conditional_t<Callee<F>, F, OfLambda<F>>;

enum class Change { Assign, Add, Remove };

/// Writes to a place, or adds to or removes from the delegate in it.
template <class Place, Change How, class = typename Place::Parameters>
struct Changing;

template <class Place, Change How, class... Keys>
struct Changing<Place, How, TypeList<Keys...>> {
  using Value = std::remove_reference_t<typename Place::Result>;
  using Result = void;
  using Parameters = TypeList<Keys..., Value>;

  [[gnu::always_inline]] void operator()(Keys... keys, Value value) const {
    Value& variable = Place()(keys...);
    if constexpr (How == Change::Assign) variable = std::move(value);
    if constexpr (How == Change::Add) variable += value;
    if constexpr (How == Change::Remove) variable -= value;
  }
};

/// Adds to an event, unless the callback is one whose script has gone: as the scripts close, one
/// that an event still holds is handed over again as it was, so that it can be removed.
template <class Add, class = typename Add::Parameters>
struct Adding;

template <class Add, class... Values>
struct Adding<Add, TypeList<Values...>> {
  using Result = void;
  using Parameters = TypeList<Values...>;

  [[gnu::always_inline]] void operator()(Values... values) const {
    constexpr size_t kLast = sizeof...(Values) - 1;
    using Callback = std::remove_cvref_t<std::tuple_element_t<kLast, std::tuple<Values...>>>;
    if constexpr (std::is_base_of_v<Handle, Callback>)
      crossing::RefuseEnded(std::get<kLast>(std::tie(values...)));
    Add()(static_cast<Values&&>(values)...);
  }
};

template <class Pointer>
inline constexpr bool kPointsAtVariable = std::is_member_object_pointer_v<Pointer> ||
                                          (std::is_pointer_v<Pointer> &&
                                           std::is_object_v<std::remove_pointer_t<Pointer>>);

/// A setter as it is; a data member or a static variable as the assignment to it.
template <auto Pointer>
using Setting = std::conditional_t<kPointsAtVariable<decltype(Pointer)>,
                                   Changing<Of<Pointer>, Change::Assign>, Of<Pointer>>;

template <class T, class... Args>
struct Constructing {
  using Parameters = TypeList<Args...>;

  [[gnu::always_inline]] auto operator()(Args... args) const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return New<T>(static_cast<Args&&>(args)...);
    } else if constexpr (std::is_aggregate_v<T>) {
      return T{static_cast<Args&&>(args)...};  // clang 14 does not make aggregates from (...).
    } else {
      return T(static_cast<Args&&>(args)...);
    }
  }
};

/// Makes an object or a struct through `Maker` and binds the script's new object to it.
template <class Maker>
struct Binding {
  template <class... Args>
  [[gnu::always_inline]] int32_t operator()(ScriptPtr nativeSelf, Args&&... args) const {
    return crossing::BindNew(nativeSelf, BoxValue(Maker()(static_cast<Args&&>(args)...)));
  }
};

template <class D, class = typename D::Signature>
struct Invoking;

template <class D, class R, class... Args>
struct Invoking<D, TypeList<R, Args...>> {
  using Result = R;
  using Parameters = TypeList<const D&, Args...>;
  R operator()(const D& callback, const Args&... args) const { return callback(args...); }
};

}  // namespace kr::callees
