#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "bridge/script_ptr.h"

namespace kr {

/// How one argument or result of an internal call passes between compiled scripts and the host,
/// as the processor sees it, whatever the value means. Scripts compiled against one set of forms
/// must find the same forms in every later host, so these are what a test pins.
struct NativeForm {
  enum class Kind : uint8_t { None, Signed, Unsigned, Float, Struct, Address };

  Kind kind = Kind::None;
  /// What an address points to: `None` for a script object or raw memory.
  Kind target = Kind::None;
  /// The bytes of the value, or of what an address points to.
  uint16_t size = 0;

  /// "int32", "12-byte struct", "pointer", "pointer to float32".
  std::string text() const;
};

namespace native_forms {

template <class T>
consteval NativeForm::Kind KindOf() {
  using Kind = NativeForm::Kind;
  if constexpr (std::is_void_v<T>) {
    return Kind::None;
  } else if constexpr (std::is_enum_v<T>) {
    return KindOf<std::underlying_type_t<T>>();
  } else if constexpr (std::is_floating_point_v<T>) {
    return Kind::Float;
  } else if constexpr (std::is_integral_v<T>) {
    return std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
  } else if constexpr (std::is_pointer_v<T>) {
    return Kind::Address;
  } else {
    static_assert(std::is_class_v<T>, "not a form that an internal call can take");
    return Kind::Struct;
  }
}

}  // namespace native_forms

/// A type that stands for the one number or pointer in it says which by `PassedAs`.
template <class T>
consteval NativeForm NativeFormOf() {
  using Kind = NativeForm::Kind;
  if constexpr (requires { typename T::PassedAs; }) {
    return NativeFormOf<typename T::PassedAs>();
  } else if constexpr (std::is_pointer_v<T>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_void_v<Target> || std::is_same_v<Target, ScriptObject>) {
      return {Kind::Address, Kind::None, 0};
    } else {
      return {Kind::Address, native_forms::KindOf<Target>(), sizeof(Target)};
    }
  } else if constexpr (std::is_void_v<T>) {
    return {};
  } else {
    return {native_forms::KindOf<T>(), Kind::None, sizeof(T)};
  }
}

/// The forms of a native function: its result's, then its arguments' in order.
template <class Result, class... Arguments>
inline constexpr std::array<NativeForm, 1 + sizeof...(Arguments)> kNativeForms = {
    NativeFormOf<Result>(), NativeFormOf<Arguments>()...};

}  // namespace kr
