#pragma once

#include <concepts>
#include <limits>

// Integer operations that have a result or an exception for every input. Overflow wraps.

namespace kr {

[[noreturn]] void ThrowDivideByZero();

template <std::integral T>
T Divide(T dividend, T divisor) {
  if (divisor == 0) ThrowDivideByZero();
  if (std::is_signed_v<T> && divisor == T(-1)) return T(0) - dividend;
  return dividend / divisor;
}

template <std::integral T>
T Remainder(T dividend, T divisor) {
  return dividend - Divide(dividend, divisor) * divisor;
}

/// The count is taken modulo the width, as in the scripts' language.
template <std::integral T>
constexpr T ShiftLeft(T value, int count) {
  return value << (count & (8 * sizeof(T) - 1));
}

template <std::integral T>
constexpr T ShiftRight(T value, int count) {
  return value >> (count & (8 * sizeof(T) - 1));
}

/// Truncates towards zero. What does not fit gives the nearest limit, and not-a-number 0.
template <std::integral T = int>
constexpr T ToInt(double number) {
  using Limits = std::numeric_limits<T>;
  if (number != number) return 0;
  if (number <= static_cast<double>(Limits::min())) return Limits::min();
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(number);
}

}  // namespace kr
