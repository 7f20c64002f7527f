#pragma once

#include "platform/packages/tweening/delegates.h"

namespace kr {
class AnimationCurve;
}

namespace kr::tweening {

/// An animation curve as an ease: the tween's duration is stretched over it, up to its last key.
class EaseCurve : public Extends<EaseCurve> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Easing.EaseCurve", Module::Tweening);

  /// Throws for null.
  explicit EaseCurve(Ref<AnimationCurve> curve);
  static EaseFunction FunctionOf(const Ref<AnimationCurve>& curve);

  float Evaluate(float time, float duration, float = 0, float = 0) const;

 private:
  Ref<AnimationCurve> curve_;
};

}  // namespace kr::tweening
