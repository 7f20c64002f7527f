/*
 * Animates a rotation as three Euler angles and makes a quaternion of them only when a value is
 * set. Interpret can first turn a point to look at into angles, ComputeChange derives the turn
 * from start and end, and Apply scales that turn for each step. The modes fall into two groups:
 * the adding ones take the end value as the turn itself, the others as angles to arrive at.
 */
#include "platform/packages/tweening/plugins/angles_plugin.h"

#include <cmath>

#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/plugins/constraints.h"

namespace kr::tweening {

namespace {

bool AddsTurn(const AnglesOptions& options) {
  return options.mode == RotateMode::AddWorld || options.mode == RotateMode::AddLocal;
}

// Wraps each axis on its own: from 350 to 10 is a turn of 20, not -340.
Vector3 ShortestTurn(Vector3 from, Vector3 to) {
  return {Math::DeltaAngle(from.x, to.x), Math::DeltaAngle(from.y, to.y),
          Math::DeltaAngle(from.z, to.z)};
}

/// Every rotation has two sets of angles. Starting from the one nearer to the end keeps a plain
/// pitch past the vertical from also spinning about the other two axes.
Vector3 NearerTwin(Vector3 angles, Vector3 end) {
  // A pitch of 100 may be read back as (80, 180, 180). Towards an end of (100, 0, 0) that costs
  // 380 degrees, while its twin (100, 360, 360) costs none. On a tie the given angles stay.
  const Vector3 twin{180 - angles.x, angles.y + 180, angles.z + 180};
  const auto effort = [&](Vector3 start) {
    const Vector3 turn = ShortestTurn(start, end);
    return std::abs(turn.x) + std::abs(turn.y) + std::abs(turn.z);
  };
  return effort(twin) < effort(angles) ? twin : angles;
}

}  // namespace

// An added turn is no target that could trade places with the start, so it goes the same way as a
// relative end.
void AnglesPlugin::SwapEnds(const Ref<Subject>& tween, bool endIsRelative) {
  if (endIsRelative || AddsTurn(tween->options)) return Reverse(tween, endIsRelative);
  Super::SwapEnds(tween, false);
}

// The end value of an added turn already is the change and needs no conversion.
void AnglesPlugin::MakeEndRelative(const Ref<Subject>& tween) {
  if (!AddsTurn(tween->options)) Super::MakeEndRelative(tween);
}

void AnglesPlugin::Interpret(const Ref<Subject>& tween) {
  if (tween->startupMode != StartupMode::LookAt) return Super::Interpret(tween);

  const AnglesOptions& options = tween->options;
  // The target must be a Transform for this mode. The end value is a point up to here and angles
  // afterwards, so this must run once, before ComputeChange.
  const Vector3 direction = tween->endValue - Cast<Transform>(tween->target)->position();
  const Vector3 angles = Quaternion::LookRotation(direction, options.up).eulerAngles();
  tween->endValue = options.axes == AxisConstraint::None
                        ? angles
                        : WithAxes(tween->startValue, angles, options.axes);
}

Vector3 AnglesPlugin::ToStartValue(const Ref<Subject>&, const Quaternion& value) {
  return value.eulerAngles();
}

// From 350 to 10, Full and relative tweens turn by -340, exactly as the numbers say, while the
// remaining mode takes the short way of 20.
void AnglesPlugin::ComputeChange(const Ref<Subject>& tween) {
  if (AddsTurn(tween->options)) {
    tween->changeValue = tween->endValue;
  } else if (tween->options.mode == RotateMode::Full || tween->relative) {
    tween->changeValue = tween->endValue - tween->startValue;
  } else {
    // The twin has to be stored, since the change is measured from it. It is the same rotation, so
    // nothing jumps.
    tween->startValue = NearerTwin(tween->startValue, tween->endValue);
    tween->changeValue = ShortestTurn(tween->startValue, tween->endValue);
  }
}

float AnglesPlugin::DurationAtSpeed(const AnglesOptions&, float unitsPerSecond,
                                    const Vector3& change) {
  // The speed applies to the three angles taken as one vector: a change of (30, 40, 0) at 25 per
  // second lasts 2 seconds.
  return change.magnitude() / unitsPerSecond;
}

void AnglesPlugin::Apply(const AnglesOptions& options, Tween& tween, const ValueGetter<Quaternion>&,
                         const ValueSetter<Quaternion>& setter, const Step& step) {
  // Whole increments are added to the eased fraction: 2 increments and 0.5 turn a change of 90
  // into 225 degrees.
  const float t =
      tween.Eased(step.position(), step.duration) + static_cast<float>(tween.increments());
  const Vector3 turn = step.change * t;
  if (!AddsTurn(options)) return setter.CallBorrowed(Quaternion::Euler(step.start + turn));

  const Quaternion start = Quaternion::Euler(step.start);
  const Quaternion added = Quaternion::Euler(turn);
  // The order decides the axes: a turn on the left is about the world's, one on the right about
  // the object's own.
  setter.CallBorrowed(options.mode == RotateMode::AddWorld ? added * start : start * added);
}

Quaternion AnglesPlugin::ToValue(const Vector3& start) {
  return Quaternion::Euler(start);
}

Vector3 AnglesPlugin::Offset(const Vector3& origin, const Vector3& offset) {
  return origin + offset;
}

}  // namespace kr::tweening
