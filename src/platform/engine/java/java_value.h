#pragma once

#include <cstring>

#include "base/primitives.h"

namespace kr {

/// One argument of a `JavaNative` call: a union of Java's eight primitive types and a raw
/// reference (`IntPtr`), which all start at its first byte.
struct JavaValue {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.JavaValue", Module::Engine);

  template <class T>
  static JavaValue Of(T value) {
    JavaValue result;
    result.Set(value);
    return result;
  }

  template <class T>
  T Get() const {
    if constexpr (std::is_same_v<T, bool>) {
      return Get<uint8_t>() != 0;
    } else {
      T value;
      std::memcpy(&value, &bits, sizeof(T));
      return value;
    }
  }

  template <class T>
  void Set(T value) {
    std::memcpy(&bits, &value, sizeof(T));
  }

  uint64_t bits = 0;
};

}  // namespace kr
