/*
 * Describes to scripts what surrounds the tweens themselves: easing functions, virtual tweens,
 * logging, paths and small value structs. AddTweenUtilityRows adds a row for each type and passes
 * Describe, whose overload is picked by the Wrap type. Most entries point straight at a platform
 * function. Small functions and lambdas stand in where a script overload has fewer parameters than
 * the platform function, or where an operator has to be bound.
 */
#include "bindings/tweening/adapters.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/color_pair.h"
#include "platform/packages/tweening/easing/bounce_easing.h"
#include "platform/packages/tweening/easing/ease_curve.h"
#include "platform/packages/tweening/easing/ease_factory.h"
#include "platform/packages/tweening/easing/flash_easing.h"
#include "platform/packages/tweening/external_command.h"
#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/tween_component.h"
#include "platform/packages/tweening/virtual_tweens.h"

namespace kr::tweening {

namespace {

/// Sets how a tween reads its end value.
struct StartupExtensions {
  // The struct holds nothing but this declaration, which gives the extension method a class to
  // belong to; the method itself assigns to Tween::startupMode.
  static constexpr TypeDecl kType =
      DeclareStaticClass("Tweening.Core.StartupExtensions", Module::Tweening);
};

// A function pointer carries no default arguments, so each shorter script overload of Eased needs
// a function of its own. The default period is read on every call, so a change to the global
// settings shows from the next one.
float EasedWithOvershoot(float from, float to, float fraction, Ease ease, float overshoot) {
  return VirtualTweens::Eased(from, to, fraction, ease, overshoot,
                              GlobalSettings::Get().defaultEasePeriod);
}

// Fills in the overshoot and leaves the period to EasedWithOvershoot, so a call with four
// arguments grows to five there and to six in VirtualTweens::Eased.
float EasedByDefault(float from, float to, float fraction, Ease ease) {
  return EasedWithOvershoot(from, to, fraction, ease, GlobalSettings::Get().defaultEaseOvershoot);
}

void Describe(Wrap<VirtualTweens>& w) {
  w.Static<&VirtualTweens::Float>("Float(from, to, duration, report)", 209831025);
  // Four overloads share the script name Eased. The text gives the name that scripts see, so the
  // C++ functions can be called something else, as AlongCurve is.
  w.Static<&EasedByDefault>("Eased(from, to, fraction, ease)", 1100889485);
  w.Static<&EasedWithOvershoot>("Eased(from, to, fraction, ease, overshoot)", 1249799958);
  w.Static<&VirtualTweens::Eased>("Eased(from, to, fraction, ease, overshoot, period)", 197778187);
  w.Static<&VirtualTweens::AlongCurve>("Eased(from, to, fraction, curve)", 2767144800);
  w.Static<&VirtualTweens::DelayedCall>("DelayedCall(delay, callback, ignoreTimeScale)", 599107052);
}

void Describe(Wrap<EaseFactory>& w) {
  w.Constructor<>();
  w.Static<&EaseFactory::StopMotion>("StopMotion(framesPerSecond, ease)", 2627281861);
  w.Static<&EaseFactory::StopMotionCurve>("StopMotionCurve(framesPerSecond, curve)", 333822675);
  w.Static<&EaseFactory::StopMotionFunction>("StopMotionFunction(framesPerSecond, ease)",
                                             1363653896);
}

void Describe(Wrap<EaseManager>& w) {
  // EvaluateFor and Evaluate are both Evaluate to scripts. Separate C++ names let a plain member
  // pointer pick one of them, which an overloaded name would not allow without a cast.
  w.Static<&EaseManager::EvaluateFor>("Evaluate(tween, time, duration, overshoot, period)",
                                      2857928008);
  w.Static<&EaseManager::Evaluate>("Evaluate(ease, custom, time, duration, overshoot, period)",
                                   4256188591);
  w.Static<&EaseManager::FunctionOf>("FunctionOf(ease)", 159202975);
}

void Describe(Wrap<EaseCurve>& w) {
  // The class turns a curve into something with the parameters of an ease function.
  w.Constructor<const Ref<AnimationCurve>&>("(curve)", 3163153294);
  w.Method<&EaseCurve::Evaluate>("Evaluate(time, duration, overshootOrAmplitude, period)",
                                 4232064534);
}

void Describe(Wrap<BounceEasing>& w) {
  w.Static<&BounceEasing::In>("In(time, duration, overshootOrAmplitude, period)", 4259227135);
  w.Static<&BounceEasing::Out>("Out(time, duration, overshootOrAmplitude, period)", 929661679);
  w.Static<&BounceEasing::InOut>("InOut(time, duration, overshootOrAmplitude, period)", 476110724);
}

// In, Out and InOut have the same numbers here as in BounceEasing, 4259227135 for In, although the
// class and the last two parameter names differ. Neither enters the number; the class is told
// apart by the prefix that internalCalls puts before the call name.
void Describe(Wrap<FlashEasing>& w) {
  w.Static<&FlashEasing::Linear>("Linear(time, duration, swings, fade)", 771015863);
  w.Static<&FlashEasing::In>("In(time, duration, swings, fade)", 4259227135);
  w.Static<&FlashEasing::Out>("Out(time, duration, swings, fade)", 929661679);
  w.Static<&FlashEasing::InOut>("InOut(time, duration, swings, fade)", 476110724);
}

void Describe(Wrap<TweenLog>& w) {
  w.Static<&TweenLog::Info>("Info(message)", 1241462752);
  w.Static<&TweenLog::Warning>("Warning(message, tween)", 1188712711);
  w.Static<&TweenLog::Error>("Error(message)", 69574616);
  w.Static<&TweenLog::Report>("Report(message)", 3414167321);
  w.Static<&TweenLog::SafeModeReport>("SafeModeReport(message)", 2245813545);
  w.Static<&TweenLog::InvalidTween>("InvalidTween(tween)", 2852263628);
  w.Static<&TweenLog::NestedTween>("NestedTween(tween)", 1208889237);
  w.Static<&TweenLog::NullTween>("NullTween(tween)", 1600108289);
  w.Static<&TweenLog::NonPathTween>("NonPathTween(tween)", 408466522);
  w.Static<&TweenLog::MissingProperty>("MissingProperty(name)", 332558026);
  // A second overload of MissingProperty, whose parameter type gives it a different number from
  // the one that takes a name.
  w.Static<&TweenLog::MissingPropertyId>("MissingProperty(id)", 2796171646);
  w.Static<&TweenLog::RemoveFailed>("RemoveFailed(reason, tween)", 1392914394);
  w.Static<&TweenLog::AddFailed>("AddFailed(reason, tween)", 3860476165);
  w.Static<&TweenLog::SetPriority>("SetPriority(behaviour)", 2558349243);
  w.Property<&TweenLog::priority>("priority", 949383946);
}

void Describe(Wrap<StartupExtensions>& w) {
  // As an extension method it takes the tween as its first parameter, so scripts can call it as if
  // it were a member of the tween.
  w.Extension("SetStartupMode(tween, mode)", Chained(kAssign<&Tween::startupMode>), 3536499211);
}

void Describe(Wrap<TweenComponent>& w) {
  w.Constructor<>();
  w.Method<&TweenComponent::OnApplicationPause>("OnApplicationPause(paused)", 3209831441);
  w.Field<&TweenComponent::inspectorUpdates>("inspectorUpdates");
}

void Describe(Wrap<ExternalCommand>& w) {
  // Adding a callback and removing one are separate calls, so an event carries two numbers.
  w.Event<&ExternalCommand::orientOnPath>("orientOnPath", 483202180, 254713396);
}

void Describe(Wrap<Path>& w) {
  // A constructor has no address to point at, so its parameter types are spelled out and must suit
  // one of Path's constructors. The colour is optional and may arrive empty.
  w.Constructor<PathType, const Array<Vector3>&, int, std::optional<Color>>(
      "(type, waypoints, subdivisions, gizmoColor)", 3416353515);
  w.Field<&Path::waypointLengths>("waypointLengths");
  w.Field<&Path::waypoints>("waypoints");
}

void Describe(Wrap<ControlPoint>& w) {
  w.Field<&ControlPoint::a>("a");
  w.Field<&ControlPoint::b>("b");
  w.Method<&ControlPoint::ToString>("ToString");
  // op_Addition is the name under which C# compiles the + operator. The lambda takes its operands
  // by value, so the script's own structs stay unchanged.
  w.Operator(
      "op_Addition(point, by)", [](ControlPoint point, Vector3 by) { return point + by; },
      3094967273);
}

void Describe(Wrap<ColorPair>& w) {
  w.Field<&ColorPair::start>("start");
  w.Field<&ColorPair::end>("end");
  w.Operator(
      "op_Addition(a, b)", [](ColorPair a, ColorPair b) { return a + b; }, 3175377906);
  // The order of the operands matters here: the first script argument is the one subtracted from.
  w.Operator(
      "op_Subtraction(a, b)", [](ColorPair a, ColorPair b) { return a - b; }, 1956465678);
  // Only this order is bound, with the pair on the left and the factor on the right.
  w.Operator(
      "op_Multiply(pair, by)", [](ColorPair pair, float by) { return pair * by; }, 1483320387);
}

}  // namespace
}  // namespace kr::tweening

namespace kr {

// A type added here needs a Describe overload for its Wrap above, otherwise the call does not
// compile.
void AddTweenUtilityRows(Rows& rows) {
  using namespace tweening;
  rows.Add<VirtualTweens>(Describe);
  rows.Add<EaseFactory>(Describe);
  rows.Add<EaseManager>(Describe);
  rows.Add<EaseCurve>(Describe);
  rows.Add<BounceEasing>(Describe);
  rows.Add<FlashEasing>(Describe);
  rows.Add<TweenLog>(Describe);
  rows.Add<StartupExtensions>(Describe);
  rows.Add<TweenComponent>(Describe);
  rows.Add<ExternalCommand>(Describe);
  rows.Add<Path>(Describe);
  rows.Add<ControlPoint>(Describe);
  rows.Add<ColorPair>(Describe);
}

}  // namespace kr
