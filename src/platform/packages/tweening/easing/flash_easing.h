#pragma once

#include "base/type_decl.h"

namespace kr::tweening {

/// Swings between the start and the end value. `swings` counts the ways there and back, so an even
/// number ends at the start. A `fade` up to 1 weakens the later ones, down to -1 the earlier ones.
struct FlashEasing {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Tweening.Easing.FlashEasing", Module::Tweening);

  static float Linear(float time, float duration, float swings, float fade);
  static float In(float time, float duration, float swings, float fade);
  static float Out(float time, float duration, float swings, float fade);
  static float InOut(float time, float duration, float swings, float fade);
};

}  // namespace kr::tweening
