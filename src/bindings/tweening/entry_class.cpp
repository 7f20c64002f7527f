/*
 * Exposes the static entry class of the tweening package: creating tweens, commanding many at
 * once, querying them and reading or changing the global settings. Describe gathers the rows,
 * partly through three helpers for creation, control and settings. Control rows mostly go through
 * Broadcast, whose key types decide which tweens are reached. Settings rows reach the one
 * GlobalSettings object through accessor functions.
 */
#include "bindings/tweening/adapters.h"
#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/tween_component.h"

namespace kr::tweening {

namespace {

// Returns a reference into the shared settings object, not a copy, so a write through it changes
// the live setting. Rows take the address of this function, which means Get runs when a setting is
// accessed and not when the row is added.
template <auto Field>
auto& Setting() {
  return GlobalSettings::Get().*Field;
}

// Gives the RectOffset form a plain function with a fixed signature, whose result is declared as
// Ref<SingleTween>. The work is done by Tweens::To with the same arguments.
Ref<SingleTween> ToMargins(const ValueGetter<Ref<RectOffset>>& getter,
                           const ValueSetter<Ref<RectOffset>>& setter, const Ref<RectOffset>& end,
                           float duration) {
  return Tweens::To(getter, setter, end, duration);
}

// Spreads one strength over the three axes and leaves out z on request. A strength of 2 becomes
// {2, 2, 2}, or {2, 2, 0} when ignoreZ is true. The remaining arguments pass unchanged to the
// Shake that takes a strength per axis.
Ref<VectorArrayTween> ShakeEvenly(const ValueGetter<Vector3>& getter,
                                  const ValueSetter<Vector3>& setter, float duration,
                                  float strength, int vibrato, float randomness, bool ignoreZ,
                                  bool fadeOut) {
  return Tweens::Shake(getter, setter, duration, {strength, strength, ignoreZ ? 0 : strength},
                       vibrato, randomness, fadeOut);
}

void DescribeCreation(Wrap<Tweens>& w) {
  // A template has no address until its type is chosen, so each value type needs its own
  // instantiation and row. The rows share one label and differ in the types of getter, setter and
  // end value.
  w.Static<&Tweens::To<float>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<double>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<int>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<uint32_t>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<int64_t>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<uint64_t>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<String>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<Vector2>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<Vector3>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<Vector4>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::ToAngles>("ToAngles(getter, setter, end, duration)");
  w.Static<&Tweens::To<Color>>("To(getter, setter, end, duration)");
  w.Static<&Tweens::To<Rect>>("To(getter, setter, end, duration)");
  // Uses the wrapper above in place of an instantiation of To, but keeps the label of the other To
  // rows.
  w.Static<&ToMargins>("To(getter, setter, end, duration)");
  w.Static<&Tweens::ToAxis>("ToAxis(getter, setter, end, duration, axes)");
  w.Static<&Tweens::ToAlpha>("ToAlpha(getter, setter, end, duration)");
  w.Static<&Tweens::Between>("Between(setter, start, end, duration)");
  w.Static<&Tweens::Punch>("Punch(getter, setter, direction, duration, vibrato, elasticity)");
  // Two rows are called Shake. This one takes a single strength and ignoreZ; the next takes a
  // strength per axis and so has no ignoreZ.
  w.Static<&ShakeEvenly>(
      "Shake(getter, setter, duration, strength, vibrato, randomness, ignoreZ, fadeOut)");
  w.Static<&Tweens::Shake>(
      "Shake(getter, setter, duration, strength, vibrato, randomness, fadeOut)");
  w.Static<&Tweens::ToEach>("ToEach(getter, setter, ends, durations)");
  w.Static<&Tweens::Sequence>("Sequence");
}

// The types given to Broadcast set the reach. None means all tweens, one Object means those whose
// target or id matches, and two mean those that match both target and id. The Broadcast rows
// return the number of tweens changed as an int.
void DescribeControl(Wrap<Tweens>& w) {
  w.Static("CompleteAll(withCallbacks)", Broadcast(kMember<&Tween::Complete>));
  w.Static("Complete(targetOrId, withCallbacks)", Broadcast<Object>(kMember<&Tween::Complete>));
  w.Static("FlipAll", Broadcast(kMember<&Tween::Flip>));
  w.Static("Flip(targetOrId)", Broadcast<Object>(kMember<&Tween::Flip>));
  w.Static("GoToAll(seconds, andPlay)", Broadcast(kMember<&Tween::GoTo>));
  w.Static("GoTo(targetOrId, seconds, andPlay)", Broadcast<Object>(kMember<&Tween::GoTo>));
  // The three kill rows bind functions of Tweens itself and do not pass through Broadcast, so
  // their results and matching are whatever those functions define.
  w.Static<&Tweens::KillAll>("KillAll(complete)");
  w.Static<&Tweens::KillAllBut>("KillAllBut(complete, sparedTargetsOrIds)");
  w.Static<&Tweens::Kill>("Kill(targetOrId, complete)");
  w.Static("PauseAll", Broadcast(kMember<&Tween::Pause>));
  w.Static("Pause(targetOrId)", Broadcast<Object>(kMember<&Tween::Pause>));
  w.Static("PlayAll", Broadcast(kMember<&Tween::Play>));
  w.Static("Play(targetOrId)", Broadcast<Object>(kMember<&Tween::Play>));
  // The form with target and id exists for Play, PlayBackwards, PlayForward and Restart only.
  w.Static("Play(target, id)", Broadcast<Object, Object>(kMember<&Tween::Play>));
  w.Static("PlayBackwardsAll", Broadcast(kMember<&Tween::PlayBackwards>));
  w.Static("PlayBackwards(targetOrId)", Broadcast<Object>(kMember<&Tween::PlayBackwards>));
  w.Static("PlayBackwards(target, id)", Broadcast<Object, Object>(kMember<&Tween::PlayBackwards>));
  w.Static("PlayForwardAll", Broadcast(kMember<&Tween::PlayForward>));
  w.Static("PlayForward(targetOrId)", Broadcast<Object>(kMember<&Tween::PlayForward>));
  w.Static("PlayForward(target, id)", Broadcast<Object, Object>(kMember<&Tween::PlayForward>));
  // kRestart takes just includeDelay and leaves the delay of each tween as it is. Binding
  // Tween::Restart here would add a newDelay parameter, as it does in the two keyed rows below.
  w.Static("RestartAll(includeDelay)", Broadcast(kRestart));
  w.Static("Restart(targetOrId, includeDelay, newDelay)",
           Broadcast<Object>(kMember<&Tween::Restart>));
  w.Static("Restart(target, id, includeDelay, newDelay)",
           Broadcast<Object, Object>(kMember<&Tween::Restart>));
  w.Static("RewindAll(includeDelay)", Broadcast(kMember<&Tween::Rewind>));
  w.Static("Rewind(targetOrId, includeDelay)", Broadcast<Object>(kMember<&Tween::Rewind>));
  w.Static("SmoothRewindAll", Broadcast(kMember<&Tween::SmoothRewind>));
  w.Static("SmoothRewind(targetOrId)", Broadcast<Object>(kMember<&Tween::SmoothRewind>));
  w.Static("TogglePauseAll", Broadcast(kMember<&Tween::TogglePause>));
  w.Static("TogglePause(targetOrId)", Broadcast<Object>(kMember<&Tween::TogglePause>));
}

void DescribeSettings(Wrap<Tweens>& w) {
  using S = GlobalSettings;
  // These two settings are registered as properties and the ones below as fields, though all use
  // the same accessor. Scripts that tell properties from fields see the difference.
  w.AutoProperty<&Setting<&S::logBehaviour>>("logBehaviour");
  w.AutoProperty<&Setting<&S::debugStoreTargetId>>("debugStoreTargetId");
  // Returns the constant by value, so unlike the Setting rows there is no reference behind it and
  // nothing to assign to.
  w.Field("version", [] { return Tweens::kVersion; });
  w.Field<&Setting<&S::safeMode>>("safeMode");
  w.Field<&Setting<&S::nestedFailure>>("nestedFailure");
  w.Field<&Setting<&S::showEditorReport>>("showEditorReport");
  w.Field<&Setting<&S::timeScale>>("timeScale");
  w.Field<&Setting<&S::useSmoothDeltaTime>>("useSmoothDeltaTime");
  w.Field<&Setting<&S::maxSmoothUnscaledTime>>("maxSmoothUnscaledTime");
  w.Field<&Setting<&S::willLog>>("willLog");
  w.Field<&Setting<&S::drawGizmos>>("drawGizmos");
  w.Field<&Setting<&S::debugMode>>("debugMode");
  w.Field<&Setting<&S::defaultUpdateType>>("defaultUpdateType");
  w.Field<&Setting<&S::defaultIgnoresTimeScale>>("defaultIgnoresTimeScale");
  w.Field<&Setting<&S::defaultAutoPlay>>("defaultAutoPlay");
  w.Field<&Setting<&S::defaultAutoKill>>("defaultAutoKill");
  w.Field<&Setting<&S::defaultLoopType>>("defaultLoopType");
  w.Field<&Setting<&S::defaultRecyclable>>("defaultRecyclable");
  w.Field<&Setting<&S::defaultEase>>("defaultEase");
  w.Field<&Setting<&S::defaultEaseOvershoot>>("defaultEaseOvershoot");
  w.Field<&Setting<&S::defaultEasePeriod>>("defaultEasePeriod");
  w.Field<&Setting<&S::instance>>("instance");
}

// The helpers add to the same Wrap, so their rows land between the ones written here, in the order
// of the calls.
void Describe(Wrap<Tweens>& w) {
  w.Constructor<>();
  w.Static<&Tweens::SetCapacity>("SetCapacity(singleTweens, sequences)");
  w.Static<&Tweens::Clear>("Clear(destroy)");
  w.Static<&Tweens::ReleaseSpareCapacity>("ReleaseSpareCapacity");
  w.Static<&Tweens::Validate>("Validate");
  w.Static<&Tweens::ManualUpdate>("ManualUpdate(seconds, unscaledSeconds)");
  DescribeCreation(w);
  DescribeControl(w);
  w.Static<&Tweens::IsTweening>("IsTweening(targetOrId, mustBePlaying)");
  w.Static<&Tweens::CountPlaying>("CountPlaying");
  w.Static<&Tweens::Playing>("Playing(list)");
  w.Static<&Tweens::Paused>("Paused(list)");
  w.Static<&Tweens::WithId>("WithId(id, playingOnly, list)");
  w.Static<&Tweens::WithTarget>("WithTarget(target, playingOnly, list)");
  DescribeSettings(w);
}

}  // namespace
}  // namespace kr::tweening

namespace kr {

// The using directive is needed because Describe is passed by name and not called, so lookup
// through argument types cannot find it in kr::tweening.
void AddTweenEntryRows(Rows& rows) {
  using namespace tweening;
  rows.Add<Tweens>(Describe);
}

}  // namespace kr
