/*
 * Declares helpers that either start a tween with no property behind it or compute one eased value
 * on the spot.
 */
#pragma once

#include "platform/packages/tweening/single_tween.h"

namespace kr::tweening {

/// Tweens and eases that belong to no value.
struct VirtualTweens {
  static constexpr TypeDecl kType = DeclareStaticClass("Tweening.VirtualTweens", Module::Tweening);

  static Ref<SingleTween> Float(float from, float to, float duration,
                                const ValueCallback<float>& report);
  // By default the delay ignores the time scale, so slowing the game does not lengthen it.
  static Ref<Tween> DelayedCall(float delay, const TweenCallback& callback,
                                bool ignoreTimeScale = true);

  static float Eased(float from, float to, float fraction, Ease ease, float overshoot,
                     float period);
  // The result may leave the range between `from` and `to` if the curve does.
  static float AlongCurve(float from, float to, float fraction, const Ref<AnimationCurve>& curve);
};

}  // namespace kr::tweening
