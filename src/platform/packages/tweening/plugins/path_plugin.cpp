/*
 * Moves a value along a route and, if asked, turns the target transform to face a point.
 * `ComputeChange` builds the route from the start point and the end path; `Apply` finds the
 * position on it, writes it, then passes it to `Orient`, and last announces the waypoints passed.
 * Positions stay in the space of the route, and directions are worked out in world space. The last
 * waypoint announced is kept on the route, because plugins hold no state.
 */
#include "platform/packages/tweening/plugins/path_plugin.h"

#include <cmath>

#include "platform/engine/scene/transform.h"
#include "platform/engine/services/log.h"
#include "platform/packages/tweening/external_command.h"
#include "platform/packages/tweening/plugins/constraints.h"

namespace kr::tweening {

namespace {

/// The least distance ahead from which a direction can be told, as a fraction of the route.
constexpr float kShortestLookAhead = 1e-3f;

Vector3 ToWorld(const PathOptions& options, Vector3 point) {
  return options.useLocalPosition && options.parent ? options.parent->TransformPoint(point) : point;
}

// Both points are taken to world space before subtracting, so that a turned or scaled parent is
// reflected in the direction.
Vector3 DirectionAlong(const PathOptions& options, const Path& route, float fraction) {
  const float reach = Math::Clamp(options.lookAhead, kShortestLookAhead, 1.f);
  float ahead = fraction + reach;
  if (ahead > 1 && options.closed) {
    // A closed route goes on from its start: 0.95 with a reach of 0.1 looks at 0.05.
    ahead -= 1;
  } else if (ahead > 1) {
    // At the end of an open route nothing lies ahead. Stepping back to 0.999 leaves a stretch of
    // route to take the direction from.
    fraction = std::fmin(fraction, 1 - kShortestLookAhead);
  }
  const Vector3 way =
      ToWorld(options, route.PointAt(ahead)) - ToWorld(options, route.PointAt(fraction));
  // Scales the difference up again, so that a short reach does not give a tiny vector: 0.01 units
  // over a reach of 0.001 becomes 10.
  return way / reach;
}

/// Zero if there is nothing to face.
Vector3 DirectionToFace(const PathOptions& options, const Path& route, float fraction,
                        Vector3 position) {
  switch (options.orientation) {
    case Orientation::ToPosition:
      return options.lookAtPosition - ToWorld(options, position);
    case Orientation::ToTransform:
      // Without a transform the direction is zero, and `Orient` then leaves the rotation alone.
      if (!options.lookAtTransform) return {};
      return options.lookAtTransform->position() - ToWorld(options, position);
    case Orientation::AlongPath:
      return DirectionAlong(options, route, fraction);
    default:
      return {};
  }
}

Quaternion Facing(const PathOptions& options, Vector3 direction, Quaternion current) {
  if (options.mode != PathMode::TopDown2D && options.mode != PathMode::SideView2D) {
    // `Orient` multiplies the custom turn in on the right, so its inverse takes it out again.
    // Otherwise the up taken from `current` would include it.
    if (options.hasCustomForward) current = current * Quaternion::Inverse(options.forward);
    return Quaternion::LookRotation(
        direction, options.stableZRotation ? current * Vector3::up() : Vector3::up());
  }
  // Facing (-1, 1) in side view gives 180 about y and 45 about z. A plain 135 about z would point
  // the same way, but upside down.
  const bool mirrored = options.mode == PathMode::SideView2D && direction.x < 0;
  const float angle =
      std::atan2(direction.y, mirrored ? -direction.x : direction.x) * Math::kRadToDeg;
  return Quaternion::Euler(0, mirrored ? 180 : 0, angle);
}

/// Tells of each waypoint between the last one announced and `reached`.
void AnnounceWaypoints(Tween& tween, Path& route, int reached) {
  const auto announce = [&](int index) { Guarded([&] { tween.onWaypointChange.Raise(index); }); };
  // The new index is stored before any handler runs. Going from 1 to 3 announces 2 and 3;
  // travelling back from 3 to 1 announces 3 and 2.
  int last = std::exchange(route.announcedWaypoint, reached);
  // Only a tween that travels back visits the waypoints on its way; a new loop jumps over them.
  const bool travelsBack = tween.backwards || tween.loopType == LoopType::Yoyo;
  // Starting again from -1 lets the new loop announce waypoint 0 too.
  if (reached < last && !travelsBack) last = -1;
  while (last > reached) announce(last--);
  while (last < reached) announce(++last);
}

}  // namespace

void PathPlugin::Orient(const PathOptions& options, const Ref<Tween>& tween, const Ref<Path>& route,
                        float fraction, const Vector3& position, UpdateNotice notice) {
  const Ref<Transform> mover = Cast<Transform>(tween->target);
  const Vector3 direction = DirectionToFace(options, *route, fraction, position).normalized();
  if (!mover || options.mode == PathMode::Ignore || direction == Vector3::zero()) return;

  // After a jump back to the start there is no earlier up to follow.
  const Quaternion previous = notice == UpdateNotice::Rewind ? options.forward : mover->rotation();
  // On a rewind with a custom forward, `previous` is that same turn, which `Facing` cancels,
  // leaving the plain up.
  Quaternion rotation = Facing(options, direction, previous);
  if (options.hasCustomForward) rotation = rotation * options.forward;
  // Locked axes keep the mover's present Euler angles. This comes after the custom turn, which
  // could otherwise move them again.
  if (options.lockedRotation != AxisConstraint::None) {
    rotation = Quaternion::Euler(
        WithAxes(rotation.eulerAngles(), mover->eulerAngles(), options.lockedRotation));
  }

  if (options.rigidBody)
    ExternalCommand::orientOnPath().Raise(options, tween, rotation, mover);
  else
    mover->setRotation(rotation);
}

void PathPlugin::Reset(const Ref<Subject>& tween) {
  Super::Reset(tween);
  tween->options.lookAtTransform = nullptr;
  tween->options.parent = nullptr;
}

Ref<Path> PathPlugin::ToStartValue(const Ref<Subject>&, const Vector3& value) {
  // Start values are paths in this plugin, so a single value becomes a path of one waypoint, which
  // `ToValue` reads back.
  return New<Path>(PathType::Linear, Array<Vector3>::Of({value}));
}

void PathPlugin::ComputeChange(const Ref<Subject>& tween) {
  if (!tween->endValue) ThrowArgumentNull("path");
  // `closed` shapes the route here, so changing it later needs the change computed again.
  tween->changeValue =
      tween->endValue->RouteFrom(ToValue(tween->startValue), tween->options.closed);
}

float PathPlugin::DurationAtSpeed(const PathOptions&, float unitsPerSecond,
                                  const Ref<Path>& change) {
  return change->length() / unitsPerSecond;
}

void PathPlugin::Apply(const PathOptions& options, Tween& tween, const ValueGetter<Vector3>& getter,
                       const ValueSetter<Vector3>& setter, const Step& step) {
  const Ref<Path> route = step.change;
  // An ease that overshoots stops at the ends of the route.
  const float fraction = Math::Clamp01(tween.Eased(step.position(), step.duration));
  Vector3 position = route->PointAt(fraction);
  // Each increment shifts the route by the way from its first to its last point, so the next loop
  // continues where the last one ended.
  position += (route->PointAt(1) - route->PointAt(0)) * static_cast<float>(tween.increments());
  // The axes named here stay as the getter reports them, whereas those in `VectorOptions` are the
  // ones that move.
  if (options.lockedPosition != AxisConstraint::None)
    position = WithAxes(position, getter(), options.lockedPosition);
  setter.CallBorrowed(position);

  if (options.orientation != Orientation::None) {
    Orient(options, &tween, route, fraction, position,
           step.rewinding ? UpdateNotice::Rewind : UpdateNotice::None);
  }
  // A rewind announces nothing and forgets the progress, so the next run begins with waypoint 0.
  if (step.rewinding)
    route->announcedWaypoint = -1;
  else
    AnnounceWaypoints(tween, *route, route->WaypointBefore(fraction));
}

Vector3 PathPlugin::ToValue(const Ref<Path>& start) {
  return start->waypoints[0];
}

Ref<Path> PathPlugin::Offset(const Ref<Path>& origin, const Ref<Path>& offset) {
  return offset->MovedBy(ToValue(origin));
}

}  // namespace kr::tweening
