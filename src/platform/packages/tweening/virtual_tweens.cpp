/*
 * Builds tweens that report to a callback instead of driving a property, and evaluates eases
 * directly without any tween.
 */
#include "platform/packages/tweening/virtual_tweens.h"

#include "platform/packages/tweening/easing/ease_curve.h"
#include "platform/packages/tweening/tweens.h"

namespace kr::tweening {

Ref<SingleTween> VirtualTweens::Float(float from, float to, float duration,
                                      const ValueCallback<float>& report) {
  // The lambda holds its own copy of the callback, so the caller's may go away.
  return Tweens::Between([report](float value) { report.Raise(value); }, from, to, duration);
}

Ref<Tween> VirtualTweens::DelayedCall(float delay, const TweenCallback& callback,
                                      bool ignoreTimeScale) {
  // The sequence holds nothing but an interval, so the end of its only step is the moment to call
  // back.
  const Ref<TweenSequence> wait = Tweens::Sequence();
  wait->AppendInterval(delay);
  wait->onStepComplete = callback;
  wait->updateType = UpdateType::Normal;
  wait->ignoresTimeScale = ignoreTimeScale;
  wait->autoKill = true;
  wait->Play();
  return wait;
}

float VirtualTweens::Eased(float from, float to, float fraction, Ease ease, float overshoot,
                           float period) {
  // Unclamped, so that an ease may overshoot: from 0 to 10, a shaped fraction of 1.1 gives 11.
  return Math::LerpUnclamped(from, to, EaseManager::Shape(ease, fraction, overshoot, period));
}

float VirtualTweens::AlongCurve(float from, float to, float fraction,
                                const Ref<AnimationCurve>& curve) {
  // With a duration of 1, the fraction serves as the elapsed time.
  return Math::LerpUnclamped(from, to, EaseCurve(curve).Evaluate(fraction, 1));
}

}  // namespace kr::tweening
