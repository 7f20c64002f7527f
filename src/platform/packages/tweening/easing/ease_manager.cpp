/*
 * Turns an ease and a fraction of time into a shaped fraction, through a table with one compiled
 * function for each built-in ease. An entry clamps its input, then derives the in, out and both
 * variants from one slow-starting curve. Flash eases go to FlashEasing, which calls Shape again
 * with a plain ease, so the recursion ends after one level.
 */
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
  // At 0 the formula would still give a small remainder, since exp2(-10) is not zero, so the ends
  // are returned as they are.
  if (t == 0 || t == 1) return t;
  amplitude = std::fmax(amplitude, 1.f);
  if (!(period > 0)) period = 0.3f;
  // This phase makes amplitude * cos(phase) equal 1, so the wave arrives at 1 for any amplitude.
  // acos needs the amplitude to be at least 1 here.
  const float phase = std::acos(1 / amplitude);
  return amplitude * std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * Math::kPi / period + phase);
}

/// The curve in the form that starts slowly.
[[gnu::always_inline]] inline float EaseIn(Curve curve, float t, float overshoot, float period) {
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
      return 1 - std::sin((1 - t) * Math::kPi / 2);
    case Curve::Expo:
      return (std::exp2(10 * t) - 1) / 1023;
    case Curve::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Curve::Elastic:
      return Elastic(t, overshoot, period);
    case Curve::Back:
      // Dips below 0 before it rises: with an overshoot of 2, t = 0.5 gives 0.25 * (0.5 - 1) =
      // -0.125.
      return t * t * (t + overshoot * (t - 1));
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

/// Compiled once for each ease, so that a step pays for no choice but the first.
template <Ease Kind>
float ShapeOf(float t, float overshoot, float period) {
  t = Math::Clamp01(t);
  if (Kind < Ease::QuadIn || Kind > Ease::BounceInOut)
    return LinearOrFlash(Kind, t, overshoot, period);

  // The quotient by 3 picks the curve and the remainder the variant, so Ease and Curve must keep
  // the same order. Index 4 is Cubic, out: t = 0.5 gives 1 - 0.125 = 0.875.
  constexpr int kIndex = static_cast<int>(Kind) - static_cast<int>(Ease::QuadIn);
  const auto in = [&](float along) { return EaseIn(Curve{kIndex / 3}, along, overshoot, period); };
  if (kIndex % 3 == 0) return in(t);
  if (kIndex % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

template <int... Numbers>
constexpr auto ListShapes(std::integer_sequence<int, Numbers...>) {
  return std::array{&ShapeOf<Ease{Numbers}>...};
}

}  // namespace

// Entry i belongs to the ease numbered i. Custom marks the size and has no entry, so Shape answers
// it with the clamped fraction.
constinit decltype(EaseManager::kShapes) EaseManager::kShapes =
    ListShapes(std::make_integer_sequence<int, static_cast<int>(Ease::Custom)>());

float EaseManager::EvaluateFor(const Ref<Tween>& tween, float time, float duration, float overshoot,
                               float period) {
  return Evaluate(tween->ease, tween->customEase, time, duration, overshoot, period);
}

// The function owns a copy of the ease and needs no tween. For Ease::Custom it is linear.
EaseFunction EaseManager::FunctionOf(Ease ease) {
  return [ease](float time, float duration, float overshoot, float period) {
    return Shape(ease, FractionOf(time, duration), overshoot, period);
  };
}

}  // namespace kr::tweening
