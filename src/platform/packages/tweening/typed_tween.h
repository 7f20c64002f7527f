#pragma once

#include "platform/packages/tweening/plugins/options.h"
#include "platform/packages/tweening/single_tween.h"

namespace kr::tweening {

template <class V, class E, class O>
class ValuePlugin;

// Whether the options leave a value as it is blended.

inline bool IsPlainBlend(const FloatOptions& options) {
  return !options.snapping;
}

inline bool IsPlainBlend(const ColorOptions& options) {
  return !options.alphaOnly;
}

inline bool IsPlainBlend(const VectorOptions& options) {
  return !options.snapping && options.axes == AxisConstraint::None;
}

/// A tween that reads and writes a `V`, keeps its ends as `E`, and leaves the arithmetic to a
/// plugin that is tuned by the options `O`. The instances are those of tween_types.h.
template <class V, class E, class O>
class TypedTween final : public Extends<TypedTween<V, E, O>, SingleTween> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Core.TypedTween", Module::Tweening);
  using Value = V;
  using EndValue = E;
  using Options = O;

  TypedTween(Ref<ValuePlugin<V, E, O>> plugin, ValueGetter<V> getter, ValueSetter<V> setter, E end,
             float duration);

  Ref<TypedTween> ChangeStart(E start, float newDuration = -1);
  Ref<TypedTween> ChangeEnd(E end, float newDuration = -1, bool snapStart = false);
  Ref<TypedTween> ChangeValues(E start, E end, float newDuration = -1);

  Ref<SingleTween> ChangeBoxedStart(const Ref<Object>& start, float newDuration) override;
  Ref<SingleTween> ChangeBoxedEnd(const Ref<Object>& end, float newDuration,
                                  bool snapStart) override;
  Ref<SingleTween> ChangeBoxedValues(const Ref<Object>& start, const Ref<Object>& end,
                                     float newDuration) override;

  void SwapEnds(bool endIsRelative = false) override;
  /// Gives the start value; if `relative`, both ends are offsets from the current value.
  void StartFrom(E start, bool setNow = true, bool relative = false);

  E startValue{};
  E endValue;
  E changeValue{};
  O options{};
  ValueGetter<V> getter;
  ValueSetter<V> setter;

 private:
  void Advance(float seconds) override;
  /// Takes the usual step of a plain blend, if this is one, and says whether it did.
  [[gnu::always_inline]] inline bool Glide(float seconds);
  void Begin() override;
  void Show(Tween::Notify notify) override;
  void DropContent(bool announce) override;

  Ref<TypedTween> Retarget(const E* start, const E* end, float newDuration, bool snapStart);
  void Measure();
  template <class Write>
  [[gnu::always_inline]] void WithSetter(Write write) {
    // The setter may replace itself or kill the tween. Moving the spare share aside keeps it
    // alive without the atomic counting of a copy, which would cost more than the rest of the step.
    ValueSetter<V> held = std::move(spareSetter_);
    if (held.object() != setter.object()) [[unlikely]]
      held = setter;
    write(held);
    if (this->isActive()) [[likely]]
      std::swap<Handle>(spareSetter_, held);
  }

  Ref<ValuePlugin<V, E, O>> plugin_;
  /// A second share in the setter, which `Show` borrows for the length of the call.
  ValueSetter<V> spareSetter_;
  /// Of a speed-based tween that has started.
  float speed_ = 0;
};

/// Most steps of most tweens only blend two floating-point values, and take this short way.
template <class V, class E, class O>
bool TypedTween<V, E, O>::Glide(float seconds) {
  if constexpr (requires { IsPlainBlend(options); }) {
    float fraction;
    if (!IsPlainBlend(options) || this->ease == Ease::Custom || !this->TryGlide(seconds, fraction))
        [[unlikely]]
      return false;
    const float t = EaseManager::Shape(this->ease, fraction, this->easeOvershoot, this->easePeriod);
    try {
      WithSetter(
          [&](const ValueSetter<V>& write) { write.CallBorrowed(startValue + changeValue * t); });
    } catch (...) {
      this->Fail();
      return true;
    }
    if (this->onUpdate.object()) [[unlikely]]
      Tween::Fire(this->onUpdate);
    return true;
  } else {
    return false;
  }
}

}  // namespace kr::tweening
