#pragma once

#include "platform/packages/tweening/delegates.h"
#include "platform/packages/tweening/easing/ease.h"

namespace kr {
class AnimationCurve;
}

namespace kr::tweening {

/// Makes stop-motion eases: ones that move only so many times a second.
class EaseFactory : public Extends<EaseFactory> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.EaseFactory", Module::Tweening);

  /// Without an ease, the default one.
  static EaseFunction StopMotion(int framesPerSecond, std::optional<Ease> ease);
  static EaseFunction StopMotionCurve(int framesPerSecond, const Ref<AnimationCurve>& curve);
  static EaseFunction StopMotionFunction(int framesPerSecond, const EaseFunction& ease);
};

}  // namespace kr::tweening
