#pragma once

#include <functional>
#include <memory>

#include "platform/packages/tweening/tweens.h"

namespace kr::tweening {

// The building blocks of the shortcuts: tweens over a pair of accessors, or one field given twice.

template <auto Get, class Target>
auto Reader(const Ref<Target>& target) {
  return [target] { return std::invoke(Get, *target); };
}

template <auto Set, class Target>
auto Writer(const Ref<Target>& target) {
  if (!target.get()) ThrowArgumentNull("target");
  return [target](const auto& value) {
    if constexpr (std::is_member_object_pointer_v<decltype(Set)>)
      (*target).*Set = value;
    else
      ((*target).*Set)(value);
  };
}

template <class T>
Ref<T> Targeting(const Ref<Object>& target, Ref<T> tween) {
  tween->target = target;
  return tween;
}

template <auto Get, auto Set, class Target, class V>
Ref<TweenOf<V>> TweenProperty(const Ref<Target>& target, V end, float duration) {
  return Targeting(target, Tweens::To(Reader<Get>(target), Writer<Set>(target), end, duration));
}

/// A tween of another tween's time scale, which tells that tween of each change, as a tween that
/// has started steps from a copy of its fields.
inline Ref<FloatTween> TweenTimeScale(const Ref<Tween>& target, float end, float duration) {
  if (!target.get()) ThrowArgumentNull("target");
  const auto scale = [target](float value) {
    target->timeScale = value;
    target->Changed();
  };
  return Targeting(target, Tweens::To(Reader<&Tween::timeScale>(target), scale, end, duration));
}

/// The getter and setter of a tween that only adds to a value, so that several such tweens and
/// any other movement can act on it together. The tween runs from zero.
template <class V>
struct Blending {
  /// `add` receives each step's own share of the change.
  template <class Add>
  explicit Blending(Add add) {
    const auto applied = std::make_shared<V>();
    getter = [applied] { return *applied; };
    setter = [applied, add](const V& value) { add(value - std::exchange(*applied, value)); };
  }

  ValueGetter<V> getter;
  ValueSetter<V> setter;
};

template <class V, class Get, class Set>
Ref<TweenOf<V>> TweenBy(const Ref<Object>& target, Get get, Set set, V change, float duration) {
  const Blending<V> blend([get, set](const V& step) { set(get() + step); });
  return Targeting(target, Tweens::To(blend.getter, blend.setter, change, duration));
}

}  // namespace kr::tweening
