#pragma once

#include <utility>

namespace kr {

/// Runs a callable when the scope is left, by whatever way.
template <class Callable>
class [[nodiscard]] ScopeExit {
 public:
  ScopeExit(Callable callable) : callable_(std::move(callable)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { callable_(); }

 private:
  Callable callable_;
};

}  // namespace kr
