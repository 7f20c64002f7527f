#pragma once

#include "base/type_decl.h"

namespace kr {

/// The result and parameters of a function, a member function or a lambda. A member function's
/// object counts as its first parameter.
template <class Callable>
struct CallableTraits {
 private:
  template <class Result, class Lambda, class... Parameters>
  static CallableTraits<Result (*)(Parameters...)> Strip(Result (Lambda::*)(Parameters...) const);
  using Plain = decltype(Strip(&Callable::operator()));

 public:
  using Result = typename Plain::Result;
  using Parameters = typename Plain::Parameters;
};

template <class R, class... P, bool NoThrow>
struct CallableTraits<R (*)(P...) noexcept(NoThrow)> {
  using Result = R;
  using Parameters = TypeList<P...>;
};

template <class R, class Owner, class... P, bool NoThrow>
struct CallableTraits<R (Owner::*)(P...) noexcept(NoThrow)> : CallableTraits<R (*)(Owner&, P...)> {
};

template <class R, class Owner, class... P, bool NoThrow>
struct CallableTraits<R (Owner::*)(P...) const noexcept(NoThrow)>
    : CallableTraits<R (*)(const Owner&, P...)> {};

template <class... Parameters>
struct OverloadPicker {
  template <class Result>
  constexpr auto operator()(Result (*function)(Parameters...)) const {
    return function;
  }
  template <class Result, class Owner>
  constexpr auto operator()(Result (Owner::*method)(Parameters...)) const {
    return method;
  }
  template <class Result, class Owner>
  constexpr auto operator()(Result (Owner::*method)(Parameters...) const) const {
    return method;
  }
};

/// Picks one overload by its parameters: `Overload<int, int>(&List<int>::Reverse)`.
template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> Overload;

}  // namespace kr
