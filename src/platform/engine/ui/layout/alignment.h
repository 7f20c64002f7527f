#pragma once

#include "base/type_decl.h"

namespace kr {

/// Where something goes inside an area that is larger than it.
enum class Alignment {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

constexpr TypeDecl DeclareType(Alignment) {
  return DeclareEnum("Engine.Alignment", Module::Engine);
}

/// The share of the spare room that lies to the left (axis 0) or above (axis 1).
constexpr float LeadingShare(Alignment alignment, int axis) {
  const auto cell = static_cast<unsigned>(alignment);
  return 0.5f * static_cast<float>((axis == 0 ? cell : cell / 3) % 3);
}

}  // namespace kr
