#pragma once

#include "base/type_decl.h"

namespace kr::tweening {

/// A ball's bounces, each a quarter as high as the last. They take the arguments of any ease
/// function, and use the first two.
struct BounceEasing {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Tweening.Easing.BounceEasing", Module::Tweening);

  static float In(float time, float duration, float = 0, float = 0);
  static float Out(float time, float duration, float = 0, float = 0);
  static float InOut(float time, float duration, float = 0, float = 0);
};

}  // namespace kr::tweening
