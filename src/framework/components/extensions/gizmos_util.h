#pragma once

#include "base/type_decl.h"

namespace kr {

/// Tells the scripts whether to draw their authoring aids.
struct GizmosUtil {
  static constexpr TypeDecl kType = DeclareStaticClass("GizmosUtil", Module::Framework);

  static bool ShouldRenderGizmos() { return false; }
};

}  // namespace kr
