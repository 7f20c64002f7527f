/*
 * Wraps an ease so that it sees time in steps of one frame. An ease value or a curve is first made
 * into a function, and the wrapper keeps its own copy of that.
 */
#include "platform/packages/tweening/easing/ease_factory.h"

#include <cmath>

#include "base/checks.h"
#include "platform/packages/tweening/easing/ease_curve.h"
#include "platform/packages/tweening/easing/ease_manager.h"
#include "platform/packages/tweening/global_settings.h"

namespace kr::tweening {

EaseFunction EaseFactory::StopMotion(int framesPerSecond, std::optional<Ease> ease) {
  return StopMotionFunction(
      framesPerSecond, EaseManager::FunctionOf(ease.value_or(GlobalSettings::Get().defaultEase)));
}

EaseFunction EaseFactory::StopMotionCurve(int framesPerSecond, const Ref<AnimationCurve>& curve) {
  return StopMotionFunction(framesPerSecond, EaseCurve::FunctionOf(curve));
}

EaseFunction EaseFactory::StopMotionFunction(int framesPerSecond, const EaseFunction& ease) {
  if (!ease) ThrowArgumentNull("ease");
  if (framesPerSecond <= 0) throw ArgumentOutOfRangeException("The frame rate must be positive.");
  return [rate = static_cast<float>(framesPerSecond), ease](float time, float duration,
                                                            float overshoot, float period) {
    // At 10 frames a second, 0.37 is held at 0.3. From the duration on, time passes unchanged;
    // otherwise a tween of 0.25 would stop at 0.2, short of its end.
    const float held = time < duration ? std::floor(time * rate) / rate : time;
    return ease(held, duration, overshoot, period);
  };
}

}  // namespace kr::tweening
