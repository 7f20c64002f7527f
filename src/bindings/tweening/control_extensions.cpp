/*
 * Exposes the commands, waits and questions for a single tween as extension methods in one static
 * script class. Command and Chained test the tween and announce the change before acting, and
 * Query only reads. Waits and path functions are bound as plain functions, outside those adapters.
 * AddTweenControlRows registers the class.
 */
#include "bindings/tweening/adapters.h"
#include "platform/engine/scene/routine.h"
#include "platform/packages/tweening/paths/path_tweens.h"
#include "platform/packages/tweening/tween_waits.h"

namespace kr::tweening {

namespace {

/// The commands and questions that scripts put to one tween.
struct ControlExtensions {
  // The struct has no other members: it gives Wrap and Add a type to work with, and this
  // declaration supplies the script name and module.
  static constexpr TypeDecl kType =
      DeclareStaticClass("Tweening.ControlExtensions", Module::Tweening);
};

/// A wait, declared as no more than something to wait for.
template <auto Wait, class... Args>
Ref<Awaitable> Awaiting(const Ref<Tween>& tween, Args... args) {
  // The return converts the specific wait to Ref<Awaitable>, so the bound signature promises only
  // something to wait for.
  return Wait(tween, args...);
}

void Describe(Wrap<ControlExtensions>& w) {
  // A pointer to a member carries no default arguments, so binding Complete itself would bring its
  // parameter along. The lambda calls it without one and yields the short form; the next row binds
  // the full form.
  w.Extension("Complete(tween)", Command([](Tween& tween) { tween.Complete(); }), 53286069);
  w.Extension("Complete(tween, withCallbacks)", Command(kMember<&Tween::Complete>), 2907153765);
  w.Extension("Flip(tween)", Command(kMember<&Tween::Flip>), 3926815790);
  w.Extension("Initialize(tween)", Command(kMember<&Tween::Initialize>), 92184813);
  w.Extension("GoTo(tween, seconds, andPlay)", Command(kMember<&Tween::GoTo>), 2741932654);
  w.Extension("Kill(tween, complete)", Command(kMember<&Tween::Kill>), 2074566171);
  // Pause and Play are Chained, so they return the tween they were given, even when it is null or
  // killed and the call was skipped. The neighbouring Command rows return nothing.
  w.Extension("Pause(tween)", Chained(kMember<&Tween::Pause>), 961621509);
  w.Extension("Play(tween)", Chained(kMember<&Tween::Play>), 476110404);
  w.Extension("PlayBackwards(tween)", Command(kMember<&Tween::PlayBackwards>), 3691716094);
  w.Extension("PlayForward(tween)", Command(kMember<&Tween::PlayForward>), 2516321888);
  w.Extension("Restart(tween, includeDelay, newDelay)", Command(kMember<&Tween::Restart>),
              4266151099);
  w.Extension("Rewind(tween, includeDelay)", Command(kMember<&Tween::Rewind>), 2138921381);
  w.Extension("SmoothRewind(tween)", Command(kMember<&Tween::SmoothRewind>), 3641874621);
  w.Extension("TogglePause(tween)", Command(kMember<&Tween::TogglePause>), 2317411959);
  // Bound directly, so the IsUsable test and the Changed call of the adapters are not part of this
  // row.
  w.Extension<&PathTweens::GoToWaypoint>("GoToWaypoint(tween, index, andPlay)", 1240763031);

  w.Extension<&Awaiting<&TweenWaits::ForCompletion>>("WaitForCompletion(tween)", 4210837988);
  w.Extension<&Awaiting<&TweenWaits::ForRewind>>("WaitForRewind(tween)", 730441047);
  w.Extension<&Awaiting<&TweenWaits::ForKill>>("WaitForKill(tween)", 4086885913);
  // The extra argument type is written out because nothing at this point could deduce it: int for
  // a number of loops, float for a position.
  w.Extension<&Awaiting<&TweenWaits::ForLoops, int>>("WaitForLoops(tween, args)", 781851817);
  w.Extension<&Awaiting<&TweenWaits::ForPosition, float>>("WaitForPosition(tween, args)",
                                                          877681997);
  // Bound without Awaiting, so it keeps the return type that ForStart declares.
  w.Extension<&TweenWaits::ForStart>("WaitForStart(tween)", 3344912824);

  // Query answers a default value for null: 0 for CompletedLoops, false for IsPlaying. It does not
  // test for a killed tween, so IsActive can report false for one without a log line.
  w.Extension("CompletedLoops(tween)", Query(kMember<&Tween::completedLoops>), 1753197447);
  w.Extension("Delay(tween)", Query(kMember<&Tween::delay>), 3063623516);
  w.Extension("ElapsedDelay(tween)", Query(kMember<&Tween::elapsedDelay>), 1171457013);
  w.Extension("Duration(tween, includeLoops)", Query(kMember<&Tween::Duration>), 3034532403);
  w.Extension("Elapsed(tween, includeLoops)", Query(kMember<&Tween::Elapsed>), 901749977);
  w.Extension("ElapsedFraction(tween, includeLoops)", Query(kMember<&Tween::ElapsedFraction>),
              1428906485);
  w.Extension("DirectionalFraction(tween)", Query(kMember<&Tween::DirectionalFraction>),
              3685541484);
  w.Extension("IsActive(tween)", Query(kMember<&Tween::isActive>), 3627543479);
  w.Extension("IsBackwards(tween)", Query(kMember<&Tween::backwards>), 1784306986);
  w.Extension("IsComplete(tween)", Query(kMember<&Tween::isComplete>), 3408125970);
  w.Extension("IsInitialized(tween)", Query(kMember<&Tween::isInitialized>), 722765689);
  w.Extension("IsPlaying(tween)", Query(kMember<&Tween::isPlaying>), 1051545707);
  w.Extension("Loops(tween)", Query(kMember<&Tween::loops>), 2900560829);
  w.Extension<&PathTweens::PointAt>("PathPointAt(tween, fraction)", 1705727071);
  w.Extension<&PathTweens::Outline>("PathOutline(tween, subdivisions)", 1566582577);
  w.Extension<&PathTweens::Length>("PathLength(tween)", 3626983257);
}

}  // namespace
}  // namespace kr::tweening

namespace kr {

// Declared in kr, not in kr::tweening. The using directive makes both ControlExtensions and
// Describe visible, including through the unnamed namespace they sit in.
void AddTweenControlRows(Rows& rows) {
  using namespace tweening;
  rows.Add<ControlExtensions>(Describe);
}

}  // namespace kr
