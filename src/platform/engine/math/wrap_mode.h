#pragma once

#include "base/type_decl.h"

namespace kr {

/// What a curve or a clip does beyond its ends.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

constexpr TypeDecl DeclareType(WrapMode) {
  return DeclareEnum("Engine.WrapMode", Module::Engine);
}

}  // namespace kr
