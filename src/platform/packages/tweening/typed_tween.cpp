/*
 * Takes a tween from the first reading of its value to the release of its callbacks, while a
 * plugin does the arithmetic for the value type. Begin settles both ends and Measure derives
 * changeValue from them; Show then turns the current loop's fraction into a position and has the
 * plugin write through the setter. Retarget repeats that preparation for a tween that has already
 * begun. Measure must follow each change of an end, because Show hands the plugin startValue and
 * changeValue, not endValue.
 */
#include "platform/packages/tweening/typed_tween.h"

#include "base/box.h"
#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/plugins/value_plugin.h"
#include "platform/packages/tweening/tween_types.h"

namespace kr::tweening {

template <class V, class E, class O>
TypedTween<V, E, O>::TypedTween(Ref<ValuePlugin<V, E, O>> plugin, ValueGetter<V> getter,
                                ValueSetter<V> setter, E end, float duration)
    : TypedTween::Extends(duration),
      endValue(std::move(end)),
      getter(std::move(getter)),
      setter(std::move(setter)),
      plugin_(std::move(plugin)) {
  // Inside the class the bare name means the current instance, so this holds for the plain float
  // tween alone.
  this->stepsAsFloat_ = std::is_same_v<TypedTween, TypedTween<float, float, FloatOptions>>;
}

template <class V, class E, class O>
auto TypedTween<V, E, O>::ChangeStart(E start, float newDuration) -> Ref<TypedTween> {
  return Retarget(&start, nullptr, newDuration, false);
}

template <class V, class E, class O>
auto TypedTween<V, E, O>::ChangeEnd(E end, float newDuration, bool snapStart) -> Ref<TypedTween> {
  return Retarget(nullptr, &end, newDuration, snapStart);
}

template <class V, class E, class O>
auto TypedTween<V, E, O>::ChangeValues(E start, E end, float newDuration) -> Ref<TypedTween> {
  return Retarget(&start, &end, newDuration, false);
}

template <class V, class E, class O>
Ref<SingleTween> TypedTween<V, E, O>::ChangeBoxedStart(const Ref<Object>& start,
                                                       float newDuration) {
  // Unboxing happens before Retarget enters its try block, so an exception from it would reach the
  // caller instead of failing the tween.
  return ChangeStart(Unbox<E>(start), newDuration);
}

template <class V, class E, class O>
Ref<SingleTween> TypedTween<V, E, O>::ChangeBoxedEnd(const Ref<Object>& end, float newDuration,
                                                     bool snapStart) {
  return ChangeEnd(Unbox<E>(end), newDuration, snapStart);
}

template <class V, class E, class O>
Ref<SingleTween> TypedTween<V, E, O>::ChangeBoxedValues(const Ref<Object>& start,
                                                        const Ref<Object>& end, float newDuration) {
  return ChangeValues(Unbox<E>(start), Unbox<E>(end), newDuration);
}

// A null `start` or `end` leaves that end as it is, and a `newDuration` of zero or less keeps the
// duration. Exceptions from the getter or the plugin end in Fail, and the caller still gets the
// tween back.
template <class V, class E, class O>
auto TypedTween<V, E, O>::Retarget(const E* start, const E* end, float newDuration, bool snapStart)
    -> Ref<TypedTween> {
  const Ref<TypedTween> self(this);
  this->Changed();
  if (!this->TakesCommands()) return self;
  try {
    if (start || snapStart) {
      startValue = start ? *start : plugin_->ToStartValue(self, getter());
      // Stops Begin from reading the getter over this value if the tween has not started yet.
      this->hasStartValue = true;
    }
    if (end) {
      endValue = *end;
      // The new end is absolute, so Begin must not add the start to it.
      this->relative = false;
    }
    if (newDuration > 0) {
      this->setDuration(newDuration);
      // A speed-based tween takes its duration as a speed, and Measure below reads it from here.
      speed_ = newDuration;
    }
    if (this->isInitialized()) {
      // An end that was not replaced has already been prepared by Begin; only a new one still
      // needs it.
      if (end) plugin_->Interpret(self);
      Measure();
      this->MoveTo(0, Tween::Notify::Nothing);
    }
  } catch (...) {
    this->Fail();
  }
  return self;
}

template <class V, class E, class O>
void TypedTween<V, E, O>::SwapEnds(bool endIsRelative) {
  // Once the tween has begun, this does nothing, as its ends are already measured; StartFrom keeps
  // the same rule.
  if (this->TakesCommands() && !this->isInitialized()) plugin_->SwapEnds(this, endIsRelative);
}

template <class V, class E, class O>
void TypedTween<V, E, O>::StartFrom(E start, bool setNow, bool relative) {
  if (this->TakesCommands() && !this->isInitialized())
    plugin_->StartFrom(this, start, setNow, relative);
}

template <class V, class E, class O>
void TypedTween<V, E, O>::Begin() {
  if (!getter) ThrowArgumentNull("getter");
  if (!setter) ThrowArgumentNull("setter");
  // Skipped if the start was given beforehand, so that the current value does not replace it.
  if (!this->hasStartValue) startValue = plugin_->ToStartValue(this, getter());
  if (this->relative)
    plugin_->MakeEndRelative(this);
  else
    plugin_->Interpret(this);
  // Saved before Measure overwrites the duration. If a speed of 5 becomes a duration of 4 seconds,
  // a later Measure must still start from 5.
  speed_ = this->duration();
  Measure();
}

template <class V, class E, class O>
void TypedTween<V, E, O>::Measure() {
  plugin_->ComputeChange(this);
  // A nested tween keeps the duration it was given, even if it is speed-based.
  if (!this->speedBased || this->isNested()) return;
  this->setDuration(speed_ > 0 ? plugin_->DurationAtSpeed(options, speed_, changeValue) : 0);
}

template <class V, class E, class O>
void TypedTween<V, E, O>::Show(Tween::Notify notify) {
  const int loop = this->shownLoop_ = this->currentLoop();
  // Reversal mirrors the fraction within the loop: a quarter of the way becomes 0.75.
  const float fraction = this->reversed ? 1 - this->FractionIn(loop) : this->FractionIn(loop);
  // An ease function cannot tell the start of no time from its end, so give it some.
  const float duration = this->duration() > 0 ? this->duration() : 1;
  // True only at the very start of the way, and only when not all callbacks are to be notified.
  const bool rewinding = notify != Tween::Notify::Everything && fraction == 0;

  WithSetter([&](const ValueSetter<V>& write) {
    plugin_->Apply(options, *this, getter, write,
                   {fraction * duration, duration, startValue, changeValue, rewinding});
  });
}

template <class V, class E, class O>
void TypedTween<V, E, O>::Advance(float seconds) {
  // Glide declines if the options reshape the value, the ease is custom or TryGlide refuses; the
  // base class then takes the full step.
  if (!Glide(seconds)) Tween::Advance(seconds);
}

// Both shares in the setter have to go, or the spare one would keep its captures alive. If this
// happens during a write, WithSetter sees the inactive tween and does not put its share back.
template <class V, class E, class O>
void TypedTween<V, E, O>::DropContent(bool) {
  getter = nullptr;
  setter = nullptr;
  spareSetter_ = nullptr;
  plugin_->Reset(this);
}

// The member definitions are in this source file, so a new combination of types needs its own line
// here to link.
template class TypedTween<float, float, FloatOptions>;
template class TypedTween<double, double, NoOptions>;
template class TypedTween<int, int, NoOptions>;
template class TypedTween<int64_t, int64_t, NoOptions>;
template class TypedTween<uint32_t, uint32_t, UnsignedOptions>;
template class TypedTween<uint64_t, uint64_t, NoOptions>;
template class TypedTween<String, String, StringOptions>;
template class TypedTween<Color, Color, ColorOptions>;
template class TypedTween<Vector2, Vector2, VectorOptions>;
template class TypedTween<Vector3, Vector3, VectorOptions>;
template class TypedTween<Vector4, Vector4, VectorOptions>;
template class TypedTween<Rect, Rect, RectOptions>;
template class TypedTween<Ref<RectOffset>, Ref<RectOffset>, NoOptions>;
template class TypedTween<Quaternion, Quaternion, NoOptions>;
template class TypedTween<Quaternion, Vector3, AnglesOptions>;
template class TypedTween<Vector3, Array<Vector3>, VectorArrayOptions>;
template class TypedTween<Vector3, Ref<Path>, PathOptions>;

}  // namespace kr::tweening
