#pragma once

#include "platform/packages/tweening/tween_setup.h"

namespace kr::tweening {

/// A set of settings that is built once and given to many tweens.
class TweenParameters : public Extends<TweenParameters>, public TweenSetup {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.TweenParameters", Module::Tweening);

  /// One that everybody may clear and refill, to spare making their own.
  static Ref<TweenParameters> shared();

  void Clear() { static_cast<TweenSetup&>(*this) = {}; }
};

}  // namespace kr::tweening
