#pragma once

#include <cstdint>

#include "base/type_decl.h"

namespace kr {

/// The scripts' pointer-sized integers. Types of their own, since `intptr_t` is already `long`.
enum class IntPtr : intptr_t {};
enum class UIntPtr : uintptr_t {};

constexpr TypeDecl DeclareType(IntPtr) {
  return {"System.IntPtr", Module::Core, TypeKind::Primitive};
}

constexpr TypeDecl DeclareType(UIntPtr) {
  return {"System.UIntPtr", Module::Core, TypeKind::Primitive};
}

/// The scripts' 128-bit decimal number, in the script runtime's layout.
struct Decimal {
  static constexpr TypeDecl kType = DeclareBlittableStruct("System.Decimal", Module::Core);

  uint32_t flags = 0;  ///< The sign in the top bit, the count of decimal places in bits 16 to 23.
  uint32_t high = 0;
  uint64_t low = 0;
};

}  // namespace kr
