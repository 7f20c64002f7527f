#pragma once

#include "base/service.h"
#include "platform/packages/tweening/tween_types.h"

namespace kr::tweening {

/// The arithmetic of one kind of typed tween. Plugins have no state, so tweens share them.
template <class V, class E, class O>
class ValuePlugin : public Object {
 public:
  using Subject = TypedTween<V, E, O>;

  /// A moment on the way from `start` by `change`.
  struct Step {
    float elapsed;
    float duration;
    const E& start;
    const E& change;
    bool rewinding;
    /// Whether `change` is an offset from `start`. Only a text's change is its end; every other
    /// change already is the way from the start, and reads the same either way.
    bool relative = false;
    /// Whether `elapsed` counts back from the end, as on the way back of a yoyo loop.
    bool inverse = false;

    /// The time since the start value.
    float position() const { return inverse ? duration - elapsed : elapsed; }
  };

  /// Lets go of the objects among the tween's values and options.
  virtual void Reset(const Ref<Subject>& tween) {
    Subject& subject = *tween;
    if constexpr (HandleType<E>)
      subject.startValue = subject.endValue = subject.changeValue = nullptr;
  }

  /// Makes the end value the start and the current value the end, and jumps to the new start.
  virtual void SwapEnds(const Ref<Subject>& tween, bool endIsRelative) {
    const E current = tween->startValue = ToStartValue(tween, tween->getter());
    if (endIsRelative)
      MakeEndRelative(tween);
    else
      Interpret(tween);
    tween->startValue = std::exchange(tween->endValue, current);
    tween->hasStartValue = true;
    tween->relative = false;
    tween->startupMode = StartupMode::None;
    tween->setter(ToValue(tween->startValue));
  }

  virtual void StartFrom(const Ref<Subject>& tween, const E& start, bool setNow, bool relative) {
    E first = start;
    if (relative) {
      const E current = ToStartValue(tween, tween->getter());
      first = Offset(current, start);
      tween->endValue = Offset(current, tween->endValue);
    }
    tween->startValue = first;
    tween->hasStartValue = true;
    if (setNow) tween->setter(ToValue(first));
  }

  virtual void MakeEndRelative(const Ref<Subject>& tween) {
    tween->endValue = Offset(tween->startValue, tween->endValue);
  }

  /// Turns an end value that the start-up mode gives another meaning into a plain one.
  virtual void Interpret(const Ref<Subject>& tween) {
    if (tween->startupMode == StartupMode::Offsets) MakeEndRelative(tween);
  }

  virtual E ToStartValue(const Ref<Subject>& tween, const V& value) = 0;
  virtual void ComputeChange(const Ref<Subject>& tween) = 0;
  virtual float DurationAtSpeed(const O& options, float unitsPerSecond, const E& change) = 0;
  /// Works out the value at that step and writes it. The caller keeps the setter alive.
  virtual void Apply(const O& options, Tween& tween, const ValueGetter<V>& getter,
                     const ValueSetter<V>& setter, const Step& step) = 0;

 protected:
  /// The value that a start value stands for.
  virtual V ToValue(const E& start) = 0;
  /// `offset` as seen from `origin`.
  virtual E Offset(const E& origin, const E& offset) = 0;

  /// `SwapEnds` for a way with many stations: the tween travels it from its last one.
  void Reverse(const Ref<Subject>& tween, bool endIsRelative) {
    tween->relative = endIsRelative;
    tween->reversed = true;
    if (tween->Initialize()) tween->ChangeStart(tween->startValue);
  }
};

/// The one instance of a plugin that the library's own tweens use.
template <class Plugin>
Ref<Plugin> SharedPlugin() {
  struct Shared {
    Ref<Plugin> plugin = New<Plugin>();
  };
  return Service<Shared>().plugin;
}

}  // namespace kr::tweening
