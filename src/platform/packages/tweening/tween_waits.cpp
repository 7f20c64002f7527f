/*
 * Lets routines wait for a tween by checking a condition on it once a frame, until the condition
 * holds or the tween is no longer active.
 */
#include "platform/packages/tweening/tween_waits.h"

#include <functional>

#include "platform/engine/scene/routine.h"

namespace kr::tweening {

namespace {

using Condition = std::function<bool(const Tween&)>;

// The parameters are taken by value because the coroutine outlives the call that made it. The test
// comes before the wait, so a condition that already holds costs no frame.
Routine Poll(Ref<Tween> tween, Condition isOver) {
  while (tween->isActive() && !isOver(*tween)) co_await Wait::NextFrame();
}

Ref<RoutineHandle> Until(const Ref<Tween>& tween, Condition isOver) {
  if (!tween || !tween->isActive()) return nullptr;
  const auto routine = New<RoutineHandle>(Poll(tween, std::move(isOver)), tween);
  routine->Begin();
  return routine;
}

}  // namespace

Ref<RoutineHandle> TweenWaits::ForStart(const Ref<Tween>& tween) {
  return Until(tween, &Tween::playedOnce);
}

Ref<RoutineHandle> TweenWaits::ForCompletion(const Ref<Tween>& tween) {
  return Until(tween, &Tween::isComplete);
}

// A tween that has not played yet is at 0 too, so the position alone would end the wait at once.
Ref<RoutineHandle> TweenWaits::ForRewind(const Ref<Tween>& tween) {
  return Until(tween, [](const Tween& awaited) {
    return awaited.playedOnce() && awaited.fullPosition() == 0;
  });
}

// The condition never holds, which leaves the end of the tween as the only way out of `Poll`.
Ref<RoutineHandle> TweenWaits::ForKill(const Ref<Tween>& tween) {
  return Until(tween, [](const Tween&) { return false; });
}

Ref<RoutineHandle> TweenWaits::ForLoops(const Ref<Tween>& tween, int loops) {
  return Until(tween, [loops](const Tween& awaited) { return awaited.completedLoops() >= loops; });
}

Ref<RoutineHandle> TweenWaits::ForPosition(const Ref<Tween>& tween, float seconds) {
  return Until(tween,
               [seconds](const Tween& awaited) { return awaited.fullPosition() >= seconds; });
}

}  // namespace kr::tweening
