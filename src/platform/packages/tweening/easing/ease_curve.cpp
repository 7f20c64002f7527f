/*
 * Turns an animation curve into an ease function by binding `Evaluate` to a new object that holds
 * the curve.
 */
#include "platform/packages/tweening/easing/ease_curve.h"

#include "platform/engine/math/animation_curve.h"
#include "platform/packages/tweening/easing/ease.h"

namespace kr::tweening {

EaseCurve::EaseCurve(Ref<AnimationCurve> curve) : curve_(std::move(curve)) {
  if (!curve_) ThrowArgumentNull("curve");
}

EaseFunction EaseCurve::FunctionOf(const Ref<AnimationCurve>& curve) {
  return EaseFunction::Bind<&EaseCurve::Evaluate>(New<EaseCurve>(curve).get());
}

float EaseCurve::Evaluate(float time, float duration, float, float) const {
  // With the last key at 3, half the duration reads the curve at 1.5.
  const float length = curve_->length() > 0 ? curve_->view().back().time : 0;
  return curve_->Evaluate(FractionOf(time, duration) * length);
}

}  // namespace kr::tweening
