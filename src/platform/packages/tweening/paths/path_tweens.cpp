/*
 * Answers questions about a path tween by way of the route that it follows. RouteOf comes first in
 * each call: it checks the kind of tween and initializes it, because the route exists only once
 * the start is known.
 */
#include "platform/packages/tweening/paths/path_tweens.h"

#include "platform/packages/tweening/tween_log.h"

namespace kr::tweening {

namespace {

Ref<Path> RouteOf(const Ref<Tween>& tween) {
  const Ref<PathTween> follower = Cast<PathTween>(tween);
  if (!follower) TweenLog::NonPathTween(tween);
  // The change value of a path tween is its route. A tween that fails to initialize gives null,
  // which callers must check.
  return follower && follower->Initialize() ? follower->changeValue : nullptr;
}

}  // namespace

void PathTweens::GoToWaypoint(const Ref<Tween>& tween, int index, bool andPlay) {
  const Ref<Path> route = RouteOf(tween);
  if (!route) return;
  // Looked up before the ease is changed, so a bad index throws with the ease intact.
  const float fraction = route->FractionAtWaypoint(index);
  tween->ease = Ease::Linear;
  // With linear easing, the fraction of the way is also the fraction of the time. A waypoint at
  // 0.25 of a 4 second tween is reached at 1 second, or at 3 if reversed.
  tween->GoTo((Cast<PathTween>(tween)->reversed ? 1 - fraction : fraction) * tween->Duration(false),
              andPlay);
}

Vector3 PathTweens::PointAt(const Ref<Tween>& tween, float fraction) {
  const Ref<Path> route = RouteOf(tween);
  return route ? route->PointAt(fraction) : Vector3::zero();
}

Array<Vector3> PathTweens::Outline(const Ref<Tween>& tween, int subdivisions) {
  const Ref<Path> route = RouteOf(tween);
  return route ? route->Outline(subdivisions) : nullptr;
}

float PathTweens::Length(const Ref<Tween>& tween) {
  const Ref<Path> route = RouteOf(tween);
  return route ? route->length() : 0;
}

}  // namespace kr::tweening
