/*
 * Creates tweens and sequences, enters them into the `TweenRunner`, and carries out commands and
 * queries on the live ones. The functions that make a single tween all end in `Start`, which finds
 * the plugin for the tween's type; some then set options on the result. Commands go through `Give`
 * and lists through `Fill`, and both work on what `TweenRunner::Select` returns. That leaves out
 * tweens inside sequences, so these are reached only through the sequence that holds them.
 */
#include "platform/packages/tweening/tweens.h"

#include <cmath>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/random.h"
#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/plugins/angles_plugin.h"
#include "platform/packages/tweening/plugins/linear_plugin.h"
#include "platform/packages/tweening/plugins/path_plugin.h"
#include "platform/packages/tweening/plugins/rotation_plugin.h"
#include "platform/packages/tweening/plugins/string_plugin.h"
#include "platform/packages/tweening/plugins/vector_array_plugin.h"
#include "platform/packages/tweening/tween_component.h"
#include "platform/packages/tweening/tween_runner.h"

namespace kr::tweening {

namespace {

/// The first plugin among these that drives a `T`.
template <class T, class First, class... Rest>
auto PluginAmong() {
  // Compares the types one by one at compile time. A `T` that no listed plugin drives runs out of
  // candidates and does not compile, so a new tween type needs its plugin in the list in `Start`.
  if constexpr (std::is_same_v<typename First::Subject, T>) {
    return SharedPlugin<First>();
  } else {
    return PluginAmong<T, Rest...>();
  }
}

template <class T>
Ref<T> Start(const ValueGetter<typename T::Value>& getter,
             const ValueSetter<typename T::Value>& setter, const typename T::EndValue& end,
             float duration) {
  const auto plugin =
      PluginAmong<T, FloatPlugin, DoublePlugin, IntPlugin, LongPlugin, UnsignedPlugin,
                  UnsignedLongPlugin, StringPlugin, ColorPlugin, Vector2Plugin, Vector3Plugin,
                  Vector4Plugin, RectPlugin, RectOffsetPlugin, RotationPlugin, AnglesPlugin,
                  VectorArrayPlugin, PathPlugin>();
  const Ref<T> tween = New<T>(plugin, getter, setter, end, duration);
  // The runner owns live tweens, so the tween goes on even if the caller drops the returned
  // reference.
  TweenRunner::Get().Add(tween);
  return tween;
}

// Half a second at a vibrato of 10 gives 5 swings. A tenth of a second would give 1 and is raised
// to 2, which leaves one real swing before the closing entry. The upper limit bounds the arrays
// that the callers allocate.
int SwingCount(float duration, int vibrato) {
  constexpr int kMostSwings = 10'000;
  return Math::Clamp(Math::FloorToInt(duration * static_cast<float>(vibrato)), 2, kMostSwings);
}

/// A tween over offsets from its start. When `slowing`, each swing takes longer than the last.
Ref<VectorArrayTween> Swing(const ValueGetter<Vector3>& getter, const ValueSetter<Vector3>& setter,
                            const Array<Vector3>& offsets, float duration, bool slowing) {
  const auto tween = Start<VectorArrayTween>(getter, setter, offsets, duration);
  tween->startupMode = StartupMode::Offsets;
  if (slowing) {
    // Four offsets get the durations 1, 2, 3 and 4, so the last figure is four times the first.
    tween->options.durations = Array<float>::OfLength(offsets.length());
    for (int i = 0; i < offsets.length(); ++i)
      tween->options.durations[i] = static_cast<float>(i + 1);
  }
  return tween;
}

// Falls evenly from 1: with a count of 5 the swings 0 to 4 give 1, 0.8, 0.6, 0.4 and 0.2.
float Remaining(int swing, int count) {
  return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

// Counts the tweens for which the command returns true, so a command that changes nothing serves
// as a query. The loop runs over a separate list of references, so a command may kill tweens or
// start new ones meanwhile.
int Give(Tweens::Command command, TweenRunner::Filter filter) {
  int changed = 0;
  for (const Ref<Tween>& tween : TweenRunner::Get().Select(filter)) {
    // Checked again here, because an earlier command in this loop may have killed this tween.
    if (tween->isActive() && command(*tween)) ++changed;
  }
  return changed;
}

// The key may also be the tween itself, compared by address. A null key matches nothing.
bool AnswersTo(const Tween& tween, const Ref<Object>& key) {
  return key.get() == &tween || tween.HasTarget(key) || tween.HasId(key);
}

// Reuses the caller's list after emptying it, and makes a new one only for null, so a caller that
// asks often can avoid the allocation.
ListRef<Ref<Tween>> Fill(ListRef<Ref<Tween>> list, TweenRunner::Filter filter) {
  if (!list) list = New<List<Ref<Tween>>>();
  list->Clear();
  for (const Ref<Tween>& tween : TweenRunner::Get().Select(filter)) list->Add(tween);
  return list;
}

}  // namespace

// `type_identity_t` keeps the getter and setter out of deduction, so `V` comes from `end` alone
// and a lambda can be passed for either, as `Between` does.
template <class V>
Ref<TweenOf<V>> Tweens::To(const std::type_identity_t<ValueGetter<V>>& getter,
                           const std::type_identity_t<ValueSetter<V>>& setter, V end,
                           float duration) {
  return Start<TweenOf<V>>(getter, setter, end, duration);
}

// The template's body is only in this file, so each value type that callers use needs an
// instantiation here, or linking fails.
template Ref<FloatTween> Tweens::To(const ValueGetter<float>&, const ValueSetter<float>&, float,
                                    float);
template Ref<DoubleTween> Tweens::To(const ValueGetter<double>&, const ValueSetter<double>&, double,
                                     float);
template Ref<IntTween> Tweens::To(const ValueGetter<int>&, const ValueSetter<int>&, int, float);
template Ref<LongTween> Tweens::To(const ValueGetter<int64_t>&, const ValueSetter<int64_t>&,
                                   int64_t, float);
template Ref<UnsignedTween> Tweens::To(const ValueGetter<uint32_t>&, const ValueSetter<uint32_t>&,
                                       uint32_t, float);
template Ref<UnsignedLongTween> Tweens::To(const ValueGetter<uint64_t>&,
                                           const ValueSetter<uint64_t>&, uint64_t, float);
template Ref<StringTween> Tweens::To(const ValueGetter<String>&, const ValueSetter<String>&, String,
                                     float);
template Ref<ColorTween> Tweens::To(const ValueGetter<Color>&, const ValueSetter<Color>&, Color,
                                    float);
template Ref<Vector2Tween> Tweens::To(const ValueGetter<Vector2>&, const ValueSetter<Vector2>&,
                                      Vector2, float);
template Ref<Vector3Tween> Tweens::To(const ValueGetter<Vector3>&, const ValueSetter<Vector3>&,
                                      Vector3, float);
template Ref<Vector4Tween> Tweens::To(const ValueGetter<Vector4>&, const ValueSetter<Vector4>&,
                                      Vector4, float);
template Ref<RectTween> Tweens::To(const ValueGetter<Rect>&, const ValueSetter<Rect>&, Rect, float);
template Ref<RectOffsetTween> Tweens::To(const ValueGetter<Ref<RectOffset>>&,
                                         const ValueSetter<Ref<RectOffset>>&, Ref<RectOffset>,
                                         float);
template Ref<RotationTween> Tweens::To(const ValueGetter<Quaternion>&,
                                       const ValueSetter<Quaternion>&, Quaternion, float);

// Does not go through `To`, as the value is a quaternion while the end is a vector of angles.
Ref<AnglesTween> Tweens::ToAngles(const ValueGetter<Quaternion>& getter,
                                  const ValueSetter<Quaternion>& setter, Vector3 end,
                                  float duration) {
  return Start<AnglesTween>(getter, setter, end, duration);
}

Ref<Vector3Tween> Tweens::ToAxis(const ValueGetter<Vector3>& getter,
                                 const ValueSetter<Vector3>& setter, float end, float duration,
                                 AxisConstraint axes) {
  // The end is put on all three axes, 5 becoming (5, 5, 5), and `axes` says which of them count.
  const auto tween = To(getter, setter, Vector3::one() * end, duration);
  tween->options.axes = axes;
  return tween;
}

Ref<ColorTween> Tweens::ToAlpha(const ValueGetter<Color>& getter, const ValueSetter<Color>& setter,
                                float end, float duration) {
  // Only the alpha of this end colour matters; `alphaOnly` keeps the other channels out of it.
  const auto tween = To(getter, setter, Color::clear().WithAlpha(end), duration);
  tween->options.alphaOnly = true;
  return tween;
}

Ref<SingleTween> Tweens::Between(const ValueSetter<float>& setter, float start, float end,
                                 float duration) {
  // The getter holds its own copy of `start`, since the tween calls it after this function has
  // returned.
  return To([start] { return start; }, setter, end, duration);
}

Ref<VectorArrayTween> Tweens::ToEach(const ValueGetter<Vector3>& getter,
                                     const ValueSetter<Vector3>& setter, const Array<Vector3>& ends,
                                     const Array<float>& durations) {
  if (ends.length() == 0 || ends.length() != durations.length())
    throw ArgumentException("Each end value needs one duration.");
  float total = 0;
  // A negative duration adds nothing to the total, and neither does NaN, as `fmax` returns its
  // other argument: 1, -2 and 0.5 make 1.5.
  for (const float seconds : durations.span()) total += std::fmax(seconds, 0.f);
  const auto tween =
      Start<VectorArrayTween>(getter, setter, Array<Vector3>::Of(ends.span()), total);
  tween->options.durations = Array<float>::Of(durations.span());
  return tween;
}

Ref<PathTween> Tweens::Along(const ValueGetter<Vector3>& getter, const ValueSetter<Vector3>& setter,
                             const Ref<Path>& path, float duration) {
  return Start<PathTween>(getter, setter, path, duration);
}

Ref<VectorArrayTween> Tweens::Punch(const ValueGetter<Vector3>& getter,
                                    const ValueSetter<Vector3>& setter, Vector3 direction,
                                    float duration, int vibrato, float elasticity) {
  const int count = SwingCount(duration, vibrato);
  const auto offsets = Array<Vector3>::OfLength(count);
  for (int i = 0; i < count - 1; ++i) {
    // Even swings go along `direction` and odd ones against it, weakened by the elasticity. With 5
    // swings and an elasticity of 0.5 the factors are 1, -0.4, 0.6 and -0.2. The loop stops one
    // short, so the last entry stays as `OfLength` made it, and the value comes to rest there.
    offsets[i] = direction * Remaining(i, count) * (i % 2 == 0 ? 1 : -Math::Clamp01(elasticity));
  }
  return Swing(getter, setter, offsets, duration, true);
}

Ref<VectorArrayTween> Tweens::Shake(const ValueGetter<Vector3>& getter,
                                    const ValueSetter<Vector3>& setter, float duration,
                                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  const int count = SwingCount(duration, vibrato);
  const auto offsets = Array<Vector3>::OfLength(count);
  float heading = Random::Range(0.f, 360.f);
  for (int i = 0; i < count - 1; ++i) {
    // Each swing goes roughly opposite to the last. With a randomness of 0 they alternate on one
    // line; with 90 the turn lies between 90 and 270 degrees.
    heading += 180 + Random::Range(-randomness, randomness);
    // Without strength along z there is no tilt, so the direction stays in the xy plane and loses
    // no length to an axis that would be scaled to 0.
    const float tilt = strength.z == 0 ? 0 : Random::Range(-randomness, randomness);
    const Vector3 direction = Quaternion::Euler(0, tilt, heading) * Vector3::right();
    offsets[i] = Vector3::Scale(direction, strength) * (fadeOut ? Remaining(i, count) : 1);
  }
  const auto tween = Swing(getter, setter, offsets, duration, fadeOut);
  // Replaces the default ease that the tween took from the global settings.
  tween->ease = Ease::Linear;
  return tween;
}

Ref<TweenSequence> Tweens::Sequence() {
  // A linear pace keeps entries at the times they were given; any other ease would bend the whole
  // timeline in `TweenSequence::TimeAt`.
  const auto sequence = New<TweenSequence>(Ease::Linear);
  TweenRunner::Get().Add(sequence);
  return sequence;
}

int Tweens::ForAll(Command command) {
  return Give(command, [](const Tween&) { return true; });
}

int Tweens::ForTargetOrId(const Ref<Object>& key, Command command) {
  return Give(command, [&](const Tween& tween) { return AnswersTo(tween, key); });
}

// Both have to match, so a null target or a null id selects nothing. Unlike in `ForTargetOrId`,
// the tween itself is no valid key.
int Tweens::ForTargetAndId(const Ref<Object>& target, const Ref<Object>& id, Command command) {
  return Give(command,
              [&](const Tween& tween) { return tween.HasTarget(target) && tween.HasId(id); });
}

int Tweens::KillAllBut(bool complete, const std::vector<Ref<Object>>& sparedTargetsOrIds) {
  return ForAll([&](Tween& tween) {
    for (const Ref<Object>& key : sparedTargetsOrIds) {
      // False leaves the tween alone and out of the count. For a sequence, only its own target and
      // ids are compared, so naming one of its children does not spare it.
      if (AnswersTo(tween, key)) return false;
    }
    return tween.Kill(complete);
  });
}

int Tweens::Kill(const Ref<Object>& targetOrId, bool complete) {
  return ForTargetOrId(targetOrId, [&](Tween& tween) { return tween.Kill(complete); });
}

// A paused, unfinished tween counts only when `mustBePlaying` is false.
bool Tweens::IsTweening(const Ref<Object>& targetOrId, bool mustBePlaying) {
  return ForTargetOrId(targetOrId, [&](Tween& tween) {
           return tween.isPlaying() || (!mustBePlaying && !tween.isComplete());
         }) > 0;
}

int Tweens::CountPlaying() {
  return ForAll([](Tween& tween) { return tween.isPlaying(); });
}

ListRef<Ref<Tween>> Tweens::Playing(const ListRef<Ref<Tween>>& list) {
  return Fill(list, [](const Tween& tween) { return tween.isPlaying(); });
}

ListRef<Ref<Tween>> Tweens::Paused(const ListRef<Ref<Tween>>& list) {
  return Fill(list, [](const Tween& tween) { return !tween.isPlaying(); });
}

ListRef<Ref<Tween>> Tweens::WithId(const Ref<Object>& id, bool playingOnly,
                                   const ListRef<Ref<Tween>>& list) {
  return Fill(list, [&](const Tween& tween) {
    return tween.HasId(id) && (!playingOnly || tween.isPlaying());
  });
}

ListRef<Ref<Tween>> Tweens::WithTarget(const Ref<Object>& target, bool playingOnly,
                                       const ListRef<Ref<Tween>>& list) {
  return Fill(list, [&](const Tween& tween) {
    return tween.HasTarget(target) && (!playingOnly || tween.isPlaying());
  });
}

// Has no effect when called from a tween's callback during an update, as the runner refuses nested
// updates.
void Tweens::ManualUpdate(float seconds, float unscaledSeconds) {
  TweenRunner::Get().Update(UpdateType::Manual, seconds, unscaledSeconds);
}

int Tweens::Validate() {
  // `Kill` runs only for tweens that have lost their target, so the result is the number killed.
  return ForAll([](Tween& tween) { return tween.hasLostTarget() && tween.Kill(); });
}

void Tweens::SetCapacity(int singleTweens, int sequences) {
  // The runner keeps single tweens and sequences in the same arrays, so the two counts are added
  // up: 200 and 50 reserve 250.
  TweenRunner::Get().Reserve(CheckCount(singleTweens, sizeof(FloatTween)) +
                             CheckCount(sequences, sizeof(TweenSequence)));
}

void Tweens::ReleaseSpareCapacity() {
  TweenRunner::Get().ShrinkToFit();
}

void Tweens::Clear(bool destroy) {
  TweenRunner::Get().DiscardAll();
  if (!destroy) return;
  // The settings go back to their defaults before the object is destroyed, so whatever runs during
  // its destruction no longer finds the instance there. `old` keeps the reference needed for the
  // check and the call below. Without `destroy`, the user's settings survive.
  const GlobalSettings old = std::exchange(GlobalSettings::Get(), {});
  if (old.instance && old.instance->isAttached()) EngineObject::Destroy(old.instance->gameObject());
}

}  // namespace kr::tweening
