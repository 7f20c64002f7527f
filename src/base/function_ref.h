#pragma once

#include <type_traits>
#include <utility>

namespace kr {

template <class Function>
class FunctionRef;

/// A borrowed callable, for parameters only: lets a template's heavy part be compiled once.
template <class Result, class... Parameters>
class FunctionRef<Result(Parameters...)> {
 public:
  template <class Callable>
  requires std::is_invocable_r_v<Result, const Callable&, Parameters...> FunctionRef(
      const Callable& callable)
      : callable_(&callable), run_([](const void* erased, Parameters... arguments) -> Result {
          return (*static_cast<const Callable*>(erased))(std::forward<Parameters>(arguments)...);
        }) {}

  Result operator()(Parameters... arguments) const {
    return run_(callable_, std::forward<Parameters>(arguments)...);
  }

 private:
  const void* callable_;
  Result (*run_)(const void*, Parameters...);
};

}  // namespace kr
