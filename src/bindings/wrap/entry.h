#pragma once

#include <array>
#include <utility>

#include "bindings/wrap/arguments.h"
#include "bridge/script_thread.h"

namespace kr {

namespace detail {

/// One converted argument, told apart from another of the same class by its place.
template <size_t Place, class Argument>
struct Converted {
  Argument argument;
};

template <class Places, class... Arguments>
struct AllConverted;

/// The arguments of one call. Bases are made in the order that they are listed in, and a braced
/// list is evaluated from left to right, so the parameters are converted in their own order
/// whichever way a compiler evaluates the arguments of a function.
template <size_t... Places, class... Arguments>
struct AllConverted<std::index_sequence<Places...>, Arguments...>
    : Converted<Places, Arguments>... {};

template <size_t Place, class Argument>
Argument& At(Converted<Place, Argument>& converted) {
  return converted.argument;
}

}  // namespace detail

/// The native function that the script runtime calls for one member. It converts the arguments
/// from left to right, then checks the receiver, calls `Callee`, writes back and converts the
/// result. Any failure is logged and answered with the zero result: nothing unwinds into script
/// code.
template <class Callee, class Result, class... Arguments>
struct Entry {
  using Returned = Marshal<std::remove_cvref_t<Result>>;
  using Native = typename Returned::Native;
  static constexpr std::span<const NativeForm> kNatives =
      kNativeForms<Native, typename Arguments::Native...>;

  static Native Call(typename Arguments::Native... natives) noexcept {
    // The result waits outside the try: a struct returned from inside it leaves through memory,
    // and that detour lengthens a short call by a fifth.
    Held result = Zero();
    try {
      ScriptThread::Require();
      result = Run(std::index_sequence_for<Arguments...>(), natives...);
    } catch (...) {
      crossing::LogCurrentFailure(reinterpret_cast<const void*>(&Call));
      (Arguments::Fail(natives), ...);
    }
    if constexpr (!std::is_void_v<Native>) return result;
  }

 private:
  struct Nothing {};
  using Held = std::conditional_t<std::is_void_v<Native>, Nothing, Native>;

  // The natives come by reference: copies would be made before the receiver is looked up, and a
  // struct that came by value would then wait out that lookup split into its members, which are
  // stored and loaded again one by one. The parameters themselves wait whole.
  template <size_t... Places>
  [[gnu::always_inline]] static Held Run(std::index_sequence<Places...> places,
                                         typename Arguments::Native&... natives) {
    detail::AllConverted<decltype(places), Arguments...> converted{{Arguments(natives)}...};
    (detail::At<Places>(converted).Check(), ...);
    if constexpr (std::is_void_v<Result>) {
      static_cast<void>(Callee()(detail::At<Places>(converted).get()...));
      (detail::At<Places>(converted).Commit(), ...);
      return {};
    } else {
      const auto& result = Callee()(detail::At<Places>(converted).get()...);
      (detail::At<Places>(converted).Commit(), ...);
      return Returned::Out(result);
    }
  }

  // Zero bytes, not the default value: a struct's default may be an identity.
  [[gnu::always_inline]] static Held Zero() {
    if constexpr (std::is_class_v<Held>) {
      return __builtin_bit_cast(Held, std::array<char, sizeof(Held)>{});
    } else {
      return Held();
    }
  }
};

template <class... Arguments>
inline constexpr std::array<Slot, sizeof...(Arguments)> kSlots = {Arguments::kSlot...};

template <bool HasReceiver, class Result, class... Arguments>
inline constexpr CallSignature kSignature = {
    HasReceiver, Marshal<std::remove_cvref_t<Result>>::kSlot, kSlots<Arguments...>};

}  // namespace kr
