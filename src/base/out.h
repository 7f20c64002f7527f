#pragma once

#include <utility>

namespace kr {

/// An output parameter; scripts see it as `out`. (A plain `T&` parameter is their `ref`.)
/// The caller passes its variable as it is, and the callee assigns to the parameter.
template <class T>
class Out {
 public:
  Out(T& variable) : variable_(variable) {}
  Out(const Out&) = default;

  const Out& operator=(T value) const {
    variable_ = std::move(value);
    return *this;
  }

  T& operator*() const { return variable_; }
  T* operator->() const { return &variable_; }

 private:
  T& variable_;
};

}  // namespace kr
