#pragma once

#include "base/function_ref.h"
#include "base/list.h"
#include "platform/packages/tweening/tween_sequence.h"
#include "platform/packages/tweening/tween_types.h"

namespace kr::tweening {

/// Where tweens are made, and where many are found and controlled at once. A new tween plays from
/// the next update on, and reads its start value then; set its fields before that:
///
///     auto fade = Tweens::To([this] { return alpha_; }, [this](float a) { alpha_ = a; }, 0.f, 2);
///     fade->target = this;
///     fade->onComplete = [this] { Hide(); };
class Tweens : public Extends<Tweens> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Tweens", Module::Tweening);
  static constexpr std::string_view kVersion = "1.0.0";
  using Command = FunctionRef<bool(Tween&)>;

  /// For each `V` that has a `TweenOf`.
  template <class V>
  static Ref<TweenOf<V>> To(const std::type_identity_t<ValueGetter<V>>& getter,
                            const std::type_identity_t<ValueSetter<V>>& setter, V end,
                            float duration);
  static Ref<AnglesTween> ToAngles(const ValueGetter<Quaternion>& getter,
                                   const ValueSetter<Quaternion>& setter, Vector3 end,
                                   float duration);
  static Ref<Vector3Tween> ToAxis(const ValueGetter<Vector3>& getter,
                                  const ValueSetter<Vector3>& setter, float end, float duration,
                                  AxisConstraint axes);
  static Ref<ColorTween> ToAlpha(const ValueGetter<Color>& getter, const ValueSetter<Color>& setter,
                                 float end, float duration);
  static Ref<SingleTween> Between(const ValueSetter<float>& setter, float start, float end,
                                  float duration);
  /// Visits each end value in its own time. Throws unless the arrays are equally long.
  static Ref<VectorArrayTween> ToEach(const ValueGetter<Vector3>& getter,
                                      const ValueSetter<Vector3>& setter,
                                      const Array<Vector3>& ends, const Array<float>& durations);
  static Ref<PathTween> Along(const ValueGetter<Vector3>& getter,
                              const ValueSetter<Vector3>& setter, const Ref<Path>& path,
                              float duration);

  /// Springs out by `direction` and settles, `vibrato` times a second. `elasticity`, from 0 to 1,
  /// is how far it swings back past the start.
  static Ref<VectorArrayTween> Punch(const ValueGetter<Vector3>& getter,
                                     const ValueSetter<Vector3>& setter, Vector3 direction,
                                     float duration, int vibrato = 10, float elasticity = 1);
  /// Jerks to and fro, `vibrato` times a second and up to `randomness` degrees off the straight
  /// way.
  static Ref<VectorArrayTween> Shake(const ValueGetter<Vector3>& getter,
                                     const ValueSetter<Vector3>& setter, float duration,
                                     Vector3 strength, int vibrato = 10, float randomness = 90,
                                     bool fadeOut = true);

  static Ref<TweenSequence> Sequence();

  // These give a command to tweens outside sequences, and count those that it changed.
  static int ForAll(Command command);
  static int ForTargetOrId(const Ref<Object>& key, Command command);
  static int ForTargetAndId(const Ref<Object>& target, const Ref<Object>& id, Command command);
  static int KillAll(bool complete = false) { return KillAllBut(complete, {}); }
  static int KillAllBut(bool complete, const std::vector<Ref<Object>>& sparedTargetsOrIds);
  static int Kill(const Ref<Object>& targetOrId, bool complete = false);

  /// Whether such a tween is on its way; a paused one counts unless `mustBePlaying`.
  static bool IsTweening(const Ref<Object>& targetOrId, bool mustBePlaying = false);
  static int CountPlaying();
  /// These refill the list that they are given, or make one.
  static ListRef<Ref<Tween>> Playing(const ListRef<Ref<Tween>>& list = nullptr);
  static ListRef<Ref<Tween>> Paused(const ListRef<Ref<Tween>>& list = nullptr);
  static ListRef<Ref<Tween>> WithId(const Ref<Object>& id, bool playingOnly,
                                    const ListRef<Ref<Tween>>& list = nullptr);
  static ListRef<Ref<Tween>> WithTarget(const Ref<Object>& target, bool playingOnly,
                                        const ListRef<Ref<Tween>>& list = nullptr);

  /// Moves the tweens whose update type is manual.
  static void ManualUpdate(float seconds, float unscaledSeconds);
  /// Kills the tweens whose target has been destroyed, and counts them.
  static int Validate();
  /// Makes room ahead of time; more tweens than that are no problem.
  static void SetCapacity(int singleTweens, int sequences);
  static void ReleaseSpareCapacity();
  /// Kills every tween without a callback. `destroy` also resets the settings and removes the
  /// library's scene component.
  static void Clear(bool destroy = false);
};

}  // namespace kr::tweening
