#pragma once

#include <utility>

#include "bindings/wrap/wrap.h"

// Members whose last parameters the scripts may leave out. The scripts see one overload for each
// count of parameters, each with its own call name; the host writes the member once, with all of
// them, and names the values that stand in for those left out:
//
//   StaticWithDefaults<nullptr, false>(w, "Instantiate(original, parent, keepWorldPose)",
//                                      [](ObjectRef original, TransformRef parent, bool keep)
//                                      {...});
//
// binds Instantiate(original), Instantiate(original, parent) and the whole form, in that order.

namespace kr {
namespace trailing {

template <auto... Values>
struct ValueList {};

template <class List, size_t Count, class Taken = TypeList<>>
struct Take;

template <class... Rest, class... Taken>
struct Take<TypeList<Rest...>, 0, TypeList<Taken...>> {
  using Type = TypeList<Taken...>;
};

template <class First, class... Rest, size_t Count, class... Taken>
requires(Count > 0) struct Take<TypeList<First, Rest...>, Count, TypeList<Taken...>> {
  using Type = typename Take<TypeList<Rest...>, Count - 1, TypeList<Taken..., First>>::Type;
};

template <size_t Skip, auto... Values>
struct Last;

template <auto... Values>
struct Last<0, Values...> {
  using Type = ValueList<Values...>;
};

template <size_t Skip, auto First, auto... Rest>
requires(Skip > 0) struct Last<Skip, First, Rest...> {
  using Type = typename Last<Skip - 1, Rest...>::Type;
};

/// `Full` called with the parameters given and the stand-ins of those left out.
template <class Full, class Given, class StandIns>
struct Leaving;

template <class Full, class... Given, auto... StandIns>
struct Leaving<Full, TypeList<Given...>, ValueList<StandIns...>> {
  using Result = typename Full::Result;
  using Parameters = TypeList<Given...>;

  [[gnu::always_inline]] decltype(auto) operator()(Given... given) const {
    return Full()(static_cast<Given&&>(given)..., StandIns...);
  }
};

/// The callee of `F` with its last `Left` parameters taken from the last `Left` of `Defaults`.
template <class F, size_t Left, auto... Defaults>
using LeavingOut =
    Leaving<callees::From<F>,
            typename Take<typename callees::From<F>::Parameters, wrapping::kArity<F> - Left>::Type,
            typename Last<sizeof...(Defaults) - Left, Defaults...>::Type>;

/// Hands `bind` each overload, the one with the fewest parameters first, with its names.
template <class F, auto... Defaults, size_t Listed, class Bind, size_t... Given>
void EachOverload(Named<Listed> names, Bind bind, std::index_sequence<Given...>) {
  constexpr size_t kLeft = sizeof...(Defaults);
  (bind(names.template Leading<Listed - kLeft + Given>(),
        LeavingOut<F, kLeft - Given, Defaults...>()),
   ...);
}

template <class F, auto... Defaults, size_t Listed, class Bind>
void EachOverload(Named<Listed> names, Bind bind) {
  static_assert(sizeof...(Defaults) <= Listed, "more defaults than parameters");
  EachOverload<F, Defaults...>(names, bind, std::make_index_sequence<sizeof...(Defaults) + 1>());
}

}  // namespace trailing

template <auto... Defaults, class T, Lambda F>
void StaticWithDefaults(Wrap<T>& w, Named<wrapping::kArity<F>> names, F) {
  trailing::EachOverload<F, Defaults...>(
      names, [&w](auto named, auto callee) { w.Static(named, callee); });
}

template <auto... Defaults, class T, Lambda F>
void MethodWithDefaults(Wrap<T>& w, Named<wrapping::kListed<F, true>> names, F) {
  trailing::EachOverload<F, Defaults...>(
      names, [&w](auto named, auto callee) { w.Method(named, callee); });
}

template <auto... Defaults, class T, Lambda F>
void ConstructorWithDefaults(Wrap<T>& w, Named<wrapping::kArity<F>> names, F) {
  trailing::EachOverload<F, Defaults...>(
      names, [&w](auto named, auto callee) { w.Constructor(named, callee); });
}

}  // namespace kr
