#pragma once

#include <array>

#include "bindings/wrap/arguments.h"
#include "bridge/script_thread.h"

namespace kr {

/// The native function that the script runtime calls for one member. It converts the arguments,
/// calls `Callee`, writes back and converts the result. Any failure is logged and answered with
/// the zero result: nothing unwinds into script code.
template <class Callee, class Result, class... Arguments>
struct Entry {
  using Returned = Marshal<std::remove_cvref_t<Result>>;
  using Native = typename Returned::Native;

  static Native Call(typename Arguments::Native... natives) noexcept {
    try {
      ScriptThread::Require();
      return Run(Arguments(natives)...);
    } catch (...) {
      crossing::LogCurrentFailure();
      (Arguments::Fail(natives), ...);
      return Zero();
    }
  }

 private:
  [[gnu::always_inline]] static Native Run(Arguments&&... arguments) {
    if constexpr (std::is_void_v<Result>) {
      static_cast<void>(Callee()(arguments.get()...));
      (arguments.Commit(), ...);
    } else {
      const auto& result = Callee()(arguments.get()...);
      (arguments.Commit(), ...);
      return Returned::Out(result);
    }
  }

  // Zero bytes, not the default value: a struct's default may be an identity.
  [[gnu::always_inline]] static Native Zero() {
    if constexpr (std::is_class_v<Native>) {
      return __builtin_bit_cast(Native, std::array<char, sizeof(Native)>{});
    } else {
      return Native();
    }
  }
};

template <class... Arguments>
inline constexpr std::array<Slot, sizeof...(Arguments)> kSlots = {Arguments::kSlot...};

template <bool HasReceiver, class Result, class... Arguments>
inline constexpr CallSignature kSignature = {
    HasReceiver, Marshal<std::remove_cvref_t<Result>>::kSlot, kSlots<Arguments...>};

}  // namespace kr
