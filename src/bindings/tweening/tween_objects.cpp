/*
 * Describes the tween classes to scripts: which members they see, under what names and with which
 * signature numbers. AddTweenObjectRows is the way in; it adds a row for a class and, where there
 * are members to list, passes Describe, whose overload is picked by the Wrap type. The typed
 * tweens share one template, DescribeTyped, and AddTyped adds the delegates that read and write
 * their values along with them. A number written here is kept as it is, while a 0 is filled in
 * later by ClassBinding::Finish.
 */
#include "bindings/invokers/typed_invoker.h"
#include "bindings/tweening/adapters.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/global_settings.h"

namespace kr::tweening {

namespace {

void Describe(Wrap<Tween>& w) {
  w.Property<&Tween::relative>("isRelative", 2657899408);
  w.Property<&Tween::isActive>("active", 4015696573);
  // Reading and writing are separate calls into the script interface, so a property with a setter
  // carries two numbers.
  w.Property<&Tween::fullPosition, &Tween::setFullPosition>("fullPosition", 607509300, 3111132497);
  w.Property<&Tween::hasLoops>("hasLoops", 3478135625);
  w.Property<&Tween::playedOnce>("playedOnce", 4279393440);
  w.Property<&Tween::position>("position", 3353466764);
  // The member is read directly, but a write goes through Retune instead of a plain assignment.
  // Changing such a field to the one-pointer form used for id would drop that step.
  w.Field("timeScale", kMember<&Tween::timeScale>, Retune<&Tween::timeScale>());
  w.Field("backwards", kMember<&Tween::backwards>, Retune<&Tween::backwards>());
  w.Field<&Tween::id>("id");
  w.Field<&Tween::stringId>("stringId");
  w.Field<&Tween::intId>("intId");
  w.Field("target", kMember<&Tween::target>, Retune<&Tween::target>());
  // The number of a field does not depend on its name: onPlay, onPause and onKill all carry
  // 796407709, while onWaypointChange has 749710628.
  w.Field<&Tween::onPlay>("onPlay", 796407709);
  w.Field<&Tween::onPause>("onPause", 796407709);
  w.Field<&Tween::onRewind>("onRewind", 796407709);
  w.Field("onUpdate", kMember<&Tween::onUpdate>, Retune<&Tween::onUpdate>(), 796407709);
  w.Field<&Tween::onStepComplete>("onStepComplete", 796407709);
  w.Field<&Tween::onComplete>("onComplete", 796407709);
  w.Field<&Tween::onKill>("onKill", 796407709);
  w.Field<&Tween::onWaypointChange>("onWaypointChange", 749710628);
  w.Field("easeOvershoot", kMember<&Tween::easeOvershoot>, Retune<&Tween::easeOvershoot>());
  w.Field("easePeriod", kMember<&Tween::easePeriod>, Retune<&Tween::easePeriod>());
  w.Field<&Tween::debugTargetId>("debugTargetId");
}

// The changes that take objects, which the base class and every typed tween both expose.
constexpr uint32_t kChangeStartNumber = 3313003080;
constexpr uint32_t kChangeEndNumber = 305603860;
constexpr uint32_t kChangeEndAndDurationNumber = 1588621224;
constexpr uint32_t kChangeValuesNumber = 3890238091;

// Serves the short form of ChangeEnd by passing -1 where the long form takes newDuration. It has
// to stay free of captures, because the bindings accept only stateless lambdas.
constexpr auto kChangeBoxedEnd = [](SingleTween& self, const Ref<Object>& end, bool snapStart) {
  return self.ChangeBoxedEnd(end, -1, snapStart);
};

void Describe(Wrap<SingleTween>& w) {
  // Abstract changes the name of the call: internalCalls puts the adapter suffix after the class
  // name of an abstract member unless the type is an interface. The typed tweens list the same
  // four changes with the same numbers but without the mark.
  w.Method<&SingleTween::ChangeBoxedStart>("ChangeStart(start, newDuration)", kChangeStartNumber)
      .Abstract();
  w.Method<&SingleTween::ChangeBoxedEnd>("ChangeEnd(end, newDuration, snapStart)",
                                         kChangeEndAndDurationNumber)
      .Abstract();
  w.Method("ChangeEnd(end, snapStart)", kChangeBoxedEnd, kChangeEndNumber).Abstract();
  w.Method<&SingleTween::ChangeBoxedValues>("ChangeValues(start, end, newDuration)",
                                            kChangeValuesNumber)
      .Abstract();
}

// Lists the four changes twice, first in the forms of SingleTween that take objects, then in the
// types of T itself. The script names repeat, so the numbers keep the overloads apart: ChangeStart
// on FloatTween is 3313003080 for an object and 281146341 for its own type.
template <class T>
void DescribeTyped(Wrap<T>& w) {
  // One template cannot hold a different constant for every T, so only those of FloatTween are
  // written down. For IntTween, ofFloat(281146341) gives 0, and Finish then works the number out
  // from the signature.
  const auto ofFloat = [](uint32_t number) { return std::is_same_v<T, FloatTween> ? number : 0; };
  // The end has a type of its own, EndValue, which need not be the Value that the getter and
  // setter delegates are made from.
  const auto changeEnd = [](T& self, const typename T::EndValue& end, bool snapStart) {
    return self.ChangeEnd(end, -1, snapStart);
  };

  w.Method("ChangeStart(start, newDuration)", kMember<&SingleTween::ChangeBoxedStart>,
           kChangeStartNumber);
  w.Method("ChangeEnd(end, snapStart)", kChangeBoxedEnd, kChangeEndNumber);
  w.Method("ChangeEnd(end, newDuration, snapStart)", kMember<&SingleTween::ChangeBoxedEnd>,
           kChangeEndAndDurationNumber);
  w.Method("ChangeValues(start, end, newDuration)", kMember<&SingleTween::ChangeBoxedValues>,
           kChangeValuesNumber);
  w.Method("ChangeStart(start, newDuration)", kMember<&T::ChangeStart>, ofFloat(281146341));
  w.Method("ChangeEnd(end, snapStart)", changeEnd, ofFloat(2042751335));
  w.Method("ChangeEnd(end, newDuration, snapStart)", kMember<&T::ChangeEnd>, ofFloat(3331366803));
  w.Method("ChangeValues(start, end, newDuration)", kMember<&T::ChangeValues>, ofFloat(3326494191));
  w.Field("startValue", kMember<&T::startValue>, Retune<&T::startValue>());
  w.Field("endValue", kMember<&T::endValue>);
  w.Field("changeValue", kMember<&T::changeValue>, Retune<&T::changeValue>());
  w.Field("options", kMember<&T::options>, Retune<&T::options>(), ofFloat(3090739348));
  w.Field("getter", kMember<&T::getter>, ofFloat(4239732460));
  w.Field("setter", kMember<&T::setter>, Retune<&T::setter>(), ofFloat(650817102));
}

// A new typed tween needs one call of this, and must define Value, EndValue and the members that
// DescribeTyped names, or the template does not compile.
template <class T>
void AddTyped(Rows& rows) {
  rows.Add<T>(DescribeTyped<T>);
  AddDelegate<ValueGetter<typename T::Value>>(rows);
  AddDelegate<ValueSetter<typename T::Value>>(rows, "(value)");
}

// An empty type takes the default in force at the time of the call, so a later change of the
// default leaves this setup alone. With loops 3 and no type, the setup holds 3 and the default
// loop type.
void SetLoops(TweenSetup& setup, int loops, std::optional<LoopType> type) {
  setup.loops = loops;
  setup.loopType = type.value_or(GlobalSettings::Get().defaultLoopType);
}

// Overshoot and period fall back separately. Both are written on every call, so setting an ease
// with overshoot 3 and then another ease without one puts the default back in place of the 3.
void SetEase(TweenSetup& setup, Ease ease, std::optional<float> overshoot,
             std::optional<float> period) {
  setup.ease = ease;
  setup.easeOvershoot = overshoot.value_or(GlobalSettings::Get().defaultEaseOvershoot);
  setup.easePeriod = period.value_or(GlobalSettings::Get().defaultEasePeriod);
}

void Describe(Wrap<TweenParameters>& w) {
  using P = TweenParameters;
  w.Constructor<>();
  w.Method("Clear", Chained<P>(kMember<&P::Clear>), 489752412);
  w.Method("SetAutoKill(autoKill)", Chained<P>(kAssign<&P::autoKill>), 2695824701);
  w.Method("SetId(id)", Chained<P>(kAssign<&P::id>), 1030731631);
  w.Method("SetTarget(target)", Chained<P>(kAssign<&P::target>), 276037119);
  // SetLoops and SetEase take a TweenSetup, so TweenParameters has to be usable as one.
  w.Method("SetLoops(loops, type)", Chained<P>(kMember<&SetLoops>), 2366587621);
  w.Method("SetEase(ease, overshoot, period)", Chained<P>(kMember<&SetEase>), 1644060106);
  w.Method("SetEase(curve)", Chained<P>(kMember<&P::SetEaseCurve>), 3119766067);
  w.Method("SetEase(function)", Chained<P>(kMember<&P::SetEaseFunction>), 150174454);
  w.Method("SetRecyclable(recyclable)", Chained<P>(kAssign<&P::recyclable>), 3617390094);
  // Assigns the one flag and leaves the update type as it was; the next form hands both to
  // P::SetUpdate.
  w.Method("SetUpdate(ignoreTimeScale)", Chained<P>(kAssign<&P::ignoresTimeScale>), 1531901168);
  w.Method("SetUpdate(type, ignoreTimeScale)", Chained<P>(kMember<&P::SetUpdate>), 270953840);
  w.Method("OnStart(eventData)", Chained<P>(kAssign<&P::onStart>), 157526121);
  w.Method("OnPlay(eventData)", Chained<P>(kAssign<&P::onPlay>), 3287056943);
  w.Method("OnRewind(eventData)", Chained<P>(kAssign<&P::onRewind>), 2080947752);
  w.Method("OnUpdate(eventData)", Chained<P>(kAssign<&P::onUpdate>), 3177802413);
  w.Method("OnStepComplete(eventData)", Chained<P>(kAssign<&P::onStepComplete>), 3025570277);
  w.Method("OnComplete(eventData)", Chained<P>(kAssign<&P::onComplete>), 1961856321);
  w.Method("OnKill(eventData)", Chained<P>(kAssign<&P::onKill>), 3787696952);
  w.Method("OnWaypointChange(eventData)", Chained<P>(kAssign<&P::onWaypointChange>), 2669710361);
  w.Method("SetDelay(seconds)", Chained<P>(kAssign<&P::delay>), 1345370081);
  w.Method("SetRelative(relative)", Chained<P>(kAssign<&P::relative>), 1174983278);
  w.Method("SetSpeedBased(speedBased)", Chained<P>(kAssign<&P::speedBased>), 3646375746);
  w.ReadOnlyField<&P::shared>("shared", 1456715548);
}

}  // namespace
}  // namespace kr::tweening

namespace kr {

void AddTweenObjectRows(Rows& rows) {
  using namespace tweening;
  rows.Add<Tween>(Describe);
  rows.Add<SingleTween>(Describe);
  // Added without a Describe, so no members are listed for it here.
  rows.Add<TweenSequence>();
  rows.Add<TweenParameters>(Describe);

  AddTyped<FloatTween>(rows);
  AddTyped<DoubleTween>(rows);
  AddTyped<IntTween>(rows);
  AddTyped<LongTween>(rows);
  AddTyped<UnsignedTween>(rows);
  AddTyped<UnsignedLongTween>(rows);
  AddTyped<StringTween>(rows);
  AddTyped<ColorTween>(rows);
  AddTyped<Vector2Tween>(rows);
  AddTyped<Vector3Tween>(rows);
  AddTyped<Vector4Tween>(rows);
  AddTyped<RectTween>(rows);
  AddTyped<RectOffsetTween>(rows);
  AddTyped<RotationTween>(rows);
  AddTyped<AnglesTween>(rows);
  AddTyped<VectorArrayTween>(rows);
  AddTyped<PathTween>(rows);

  AddDelegate<TweenCallback>(rows);
  AddDelegate<ValueCallback<int>>(rows, "(value)");
  AddDelegate<ValueCallback<float>>(rows, "(value)");
  // EaseCurve::Evaluate and the BounceEasing functions list the same four parameter names as this
  // delegate.
  AddDelegate<EaseFunction>(rows, "(time, duration, overshootOrAmplitude, period)", 2584152040);
}

}  // namespace kr
