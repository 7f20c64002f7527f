#pragma once

#include "platform/packages/tweening/single_tween.h"

namespace kr::tweening {

template <class V, class E, class O>
class ValuePlugin;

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
  void Begin() override;
  void Show(Tween::Notify notify) override;
  void DropContent(bool announce) override;

  Ref<TypedTween> Retarget(const E* start, const E* end, float newDuration, bool snapStart);
  void Measure();
  template <class Write>
  [[gnu::always_inline]] inline void WithSetter(Write write);

  Ref<ValuePlugin<V, E, O>> plugin_;
  /// A second share in the setter, which `Show` borrows for the length of the call.
  ValueSetter<V> spareSetter_;
  /// Of a speed-based tween that has started.
  float speed_ = 0;
};

}  // namespace kr::tweening
