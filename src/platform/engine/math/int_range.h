#pragma once

#include "base/type_decl.h"

namespace kr {

/// The `length` whole numbers from `start` on.
struct IntRange {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.IntRange", Module::Engine);

  int start = 0;
  int length = 0;

  constexpr int end() const { return start + length; }
};

}  // namespace kr
