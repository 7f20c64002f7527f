#pragma once

#include <array>

#include "platform/engine/math/math.h"
#include "platform/packages/tweening/delegates.h"
#include "platform/packages/tweening/easing/ease.h"

namespace kr::tweening {

class Tween;

/// Evaluates eases.
struct EaseManager {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Tweening.Easing.EaseManager", Module::Tweening);

  /// A built-in ease at `t` from 0 to 1. All but the flashes give exactly 0 and 1 at the ends.
  static float Shape(Ease ease, float t, float overshoot, float period) {
    // The default ease is worth a call less; this is the same arithmetic as its table entry's.
    if (ease == Ease::QuadOut) [[likely]] {
      const float rest = 1 - Math::Clamp01(t);
      return 1 - rest * rest;
    }
    const auto index = static_cast<size_t>(ease);
    return index < kShapes.size() ? kShapes[index](t, overshoot, period) : Math::Clamp01(t);
  }

  /// `custom` serves for `Ease::Custom`.
  static float Evaluate(Ease ease, const EaseFunction& custom, float time, float duration,
                        float overshoot, float period) {
    if (ease == Ease::Custom && custom) return custom(time, duration, overshoot, period);
    return Shape(ease, FractionOf(time, duration), overshoot, period);
  }
  static float EvaluateFor(const Ref<Tween>& tween, float time, float duration, float overshoot,
                           float period);

  static EaseFunction FunctionOf(Ease ease);

 private:
  using ShapeFunction = float (*)(float t, float overshoot, float period);
  static const std::array<ShapeFunction, static_cast<size_t>(Ease::Custom)> kShapes;
};

}  // namespace kr::tweening
