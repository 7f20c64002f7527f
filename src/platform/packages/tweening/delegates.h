#pragma once

#include "base/delegate.h"

namespace kr::tweening {

using TweenCallback = NamedDelegate<"Tweening.TweenCallback", Module::Tweening, void()>;

/// Maps elapsed time, duration, overshoot or amplitude, and period to a fraction of the change.
using EaseFunction =
    NamedDelegate<"Tweening.EaseFunction", Module::Tweening, float(float, float, float, float)>;

/// A tween callback that is told a value.
template <class T>
struct ValueCallback : Delegate<ValueCallback<T>, void(T)> {
  static constexpr TypeDecl kType = DeclareDelegate("Tweening.ValueCallback", Module::Tweening);
  using ValueCallback::Delegate::Delegate;
};

/// Reads the value that a tween animates.
template <class T>
struct ValueGetter : Delegate<ValueGetter<T>, T()> {
  static constexpr TypeDecl kType = DeclareDelegate("Tweening.Core.ValueGetter", Module::Tweening);
  using ValueGetter::Delegate::Delegate;
};

/// Writes the value that a tween animates.
template <class T>
struct ValueSetter : Delegate<ValueSetter<T>, void(T)> {
  static constexpr TypeDecl kType = DeclareDelegate("Tweening.Core.ValueSetter", Module::Tweening);
  using ValueSetter::Delegate::Delegate;
};

}  // namespace kr::tweening
