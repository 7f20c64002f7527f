#include "platform/packages/tweening/easing/ease_manager.h"

#include <cmath>

#include "platform/engine/math/math.h"
#include "platform/packages/tweening/easing/bounce_easing.h"
#include "platform/packages/tweening/easing/flash_easing.h"
#include "platform/packages/tweening/tween.h"

namespace kr::tweening {

namespace {

/// The eases between linear and the flashes come in threes (in, out, both) of these curves.
enum class Curve { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce };

float Elastic(float t, float amplitude, float period) {
  amplitude = std::fmax(amplitude, 1.f);
  if (!(period > 0)) period = 0.3f;
  const float phase = std::acos(1 / amplitude);
  return amplitude * std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * Math::kPi / period + phase);
}

/// The curve in the form that starts slowly.
inline float EaseIn(Curve curve, float t, float overshoot, float period) {
  switch (curve) {
    case Curve::Quad:
      return t * t;
    case Curve::Cubic:
      return t * t * t;
    case Curve::Quart:
      return t * t * t * t;
    case Curve::Quint:
      return t * t * t * t * t;
    case Curve::Sine:
      return 1 - std::cos(t * Math::kPi / 2);
    case Curve::Expo:
      return (std::exp2(10 * t) - 1) / 1023;
    case Curve::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Curve::Elastic:
      return Elastic(t, overshoot, period);
    case Curve::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Curve::Bounce:
      return BounceEasing::In(t, 1);
  }
  return t;
}

float LinearOrFlash(Ease ease, float t, float swings, float fade) {
  switch (ease) {
    case Ease::Flash:
      return FlashEasing::Linear(t, 1, swings, fade);
    case Ease::FlashIn:
      return FlashEasing::In(t, 1, swings, fade);
    case Ease::FlashOut:
      return FlashEasing::Out(t, 1, swings, fade);
    case Ease::FlashInOut:
      return FlashEasing::InOut(t, 1, swings, fade);
    default:
      return t;
  }
}

}  // namespace

float EaseManager::Shape(Ease ease, float t, float overshoot, float period) {
  t = Math::Clamp01(t);
  if (ease < Ease::QuadIn || ease > Ease::BounceInOut)
    return LinearOrFlash(ease, t, overshoot, period);
  if (t == 0 || t == 1) return t;

  const unsigned index = static_cast<unsigned>(ease) - static_cast<unsigned>(Ease::QuadIn);
  const bool bothEnds = index % 3 == 2;
  const bool mirrored = bothEnds ? t > 0.5f : index % 3 == 1;
  const float share = bothEnds ? 0.5f : 1;
  const float along = (mirrored ? 1 - t : t) * (bothEnds ? 2 : 1);
  const float eased = EaseIn(static_cast<Curve>(index / 3), along, overshoot, period) * share;
  return mirrored ? 1 - eased : eased;
}

float EaseManager::EvaluateFor(const Ref<Tween>& tween, float time, float duration, float overshoot,
                               float period) {
  return Evaluate(tween->ease, tween->customEase, time, duration, overshoot, period);
}

EaseFunction EaseManager::FunctionOf(Ease ease) {
  return [ease](float time, float duration, float overshoot, float period) {
    return Shape(ease, FractionOf(time, duration), overshoot, period);
  };
}

}  // namespace kr::tweening
