/*
 * Builds the tweens that move, turn, scale, punch and shake a transform. Position, Rotation and
 * Local choose a getter and setter once, when the tween is made, and the tween then works through
 * that pair alone. The plain tweens write whole values, so two of them on the same value overwrite
 * each other. Those whose names end in By write only the change since their last step, through
 * TweenBy or AddedRotation, and so can be combined.
 */
#include "platform/packages/tweening/shortcuts/transform_shortcuts.h"

#include "platform/packages/tweening/plugins/constraints.h"
#include "platform/packages/tweening/shortcuts/property_tweens.h"

namespace kr::tweening {

namespace {

using Aspect = TransformShortcuts::Aspect;

// One type for every choice of space or aspect, which is made at run time, whereas Reader and
// Writer need their member functions at compile time.
template <class V>
struct Accessors {
  ValueGetter<V> getter;
  ValueSetter<V> setter;
};

template <class V, auto Get, auto Set>
Accessors<V> Access(const Ref<Transform>& target) {
  // Both lambdas keep their own reference to the transform. Writer is the one that throws for a
  // null target, so every shortcut that gets its accessors here fails at the call rather than
  // during a step.
  return {Reader<Get>(target), Writer<Set>(target)};
}

Accessors<Vector3> Position(const Ref<Transform>& target, Space space) {
  if (space == Space::World)
    return Access<Vector3, &Transform::position, &Transform::setPosition>(target);
  return Access<Vector3, &Transform::localPosition, &Transform::setLocalPosition>(target);
}

Accessors<Quaternion> Rotation(const Ref<Transform>& target, Space space) {
  if (space == Space::World)
    return Access<Quaternion, &Transform::rotation, &Transform::setRotation>(target);
  return Access<Quaternion, &Transform::localRotation, &Transform::setLocalRotation>(target);
}

Accessors<Vector3> Local(const Ref<Transform>& target, Aspect aspect) {
  if (aspect == Aspect::Position) return Position(target, Space::Self);
  if (aspect == Aspect::Scale)
    return Access<Vector3, &Transform::localScale, &Transform::setLocalScale>(target);
  // Whatever is neither position nor scale is the rotation, taken as Euler angles so that a punch
  // or a shake can treat all three aspects as a Vector3.
  return Access<Vector3, &Transform::localEulerAngles, &Transform::setLocalEulerAngles>(target);
}

/// A rotation that starts as the identity and passes each change of itself on to `rotation`.
Accessors<Quaternion> AddedRotation(const Accessors<Quaternion>& rotation, bool aboutOwnAxes) {
  // Shared, because the getter and the setter must see the same value, however often the tween
  // copies them.
  const auto applied = std::make_shared<Quaternion>();
  const auto setter = [=](Quaternion turn) {
    // Stores the new turn and takes back the one before it, so only the difference reaches the
    // transform. Going from 30 to 40 degrees about one axis, undo is -30 and turn is 40, which
    // adds 10 to whatever the rotation is by now.
    const Quaternion undo = Quaternion::Inverse(std::exchange(*applied, turn));
    const Quaternion current = rotation.getter();
    // Multiplying on the right turns about the transform's own axes, on the left about the axes of
    // the space that the rotation is measured in. The undo must stand between the two in both
    // cases, next to the turn it cancels.
    rotation.setter(aboutOwnAxes ? current * undo * turn : turn * undo * current);
  };
  return {[applied] { return *applied; }, setter};
}

}  // namespace

Ref<Vector3Tween> TransformShortcuts::Move(const Ref<Transform>& target, Space space, Vector3 end,
                                           float duration, bool snapping) {
  const Accessors position = Position(target, space);
  const auto tween = Tweens::To(position.getter, position.setter, end, duration);
  tween->options.snapping = snapping;
  return Targeting(target, tween);
}

Ref<Vector3Tween> TransformShortcuts::MoveAxis(const Ref<Transform>& target, Space space,
                                               AxisConstraint axes, float end, float duration,
                                               bool snapping) {
  // The end fills all three components, and the constraint set below decides which of them count.
  // An end of 5 becomes (5, 5, 5), of which a constraint to Y uses only the middle one.
  const auto tween = Move(target, space, Vector3::one() * end, duration, snapping);
  tween->options.axes = axes;
  return tween;
}

Ref<TweenSequence> TransformShortcuts::Jump(const Ref<Transform>& target, Space space, Vector3 end,
                                            float height, int jumps, float duration,
                                            bool snapping) {
  // The way over the ground and the hops are two tweens, which write the sum of both.
  struct Flight {
    // Holds its default until travel first writes, not the transform's position, so a write from
    // the hops must not come before that.
    Vector3 ground;
    float lift = 0;
  };
  const Accessors position = Position(target, space);
  const auto flight = std::make_shared<Flight>();
  // Each tween stores its own part and then writes the sum with the latest part of the other.
  // Snapping applies to that sum, since snapping the parts separately could give another point.
  const auto write = [=] {
    const Vector3 point = flight->ground + Vector3::up() * flight->lift;
    position.setter(snapping ? Snapped(point) : point);
  };

  const auto travel = Tweens::To(
      position.getter,
      [=](Vector3 ground) {
        flight->ground = ground;
        write();
      },
      end, duration);
  // Keeps the speed over the ground even, so that the hops alone give the flight its curve.
  travel->ease = Ease::Linear;

  // Each jump is one loop up and one loop down. Three jumps in 3 seconds make 6 loops of 0.5
  // seconds. The count is always even, so the lift finishes at 0 and the transform lands on `end`.
  // The upper limit also keeps the doubling within an int.
  const int halves = 2 * Math::Clamp(jumps, 1, 1'000'000);
  const auto hops = Tweens::Between(
      [=](float lift) {
        flight->lift = lift;
        write();
      },
      0, height, duration / static_cast<float>(halves));
  // Slows down towards the top; the Yoyo loop plays the same curve backwards, so the fall begins
  // slowly and speeds up.
  hops->ease = Ease::QuadOut;
  hops->loops = halves;
  hops->loopType = LoopType::Yoyo;

  const Ref<TweenSequence> jump = Tweens::Sequence();
  jump->Append(travel);
  // Joined, not appended, so that the hops run during the travel; both last the whole duration.
  jump->Join(hops);
  return Targeting(target, jump);
}

Ref<PathTween> TransformShortcuts::FollowPath(const Ref<Transform>& target, Space space,
                                              const Ref<Path>& path, float duration,
                                              PathMode mode) {
  // This must come before the parent is read, because the null check for the target happens in
  // here.
  const Accessors position = Position(target, space);
  // The parent is the one at the time of this call; the options do not follow a later change of
  // parent.
  const Ref<Transform> parent = target->parent();
  const auto tween = Tweens::Along(position.getter, position.setter, path, duration);
  tween->options.mode = mode;
  tween->options.useLocalPosition = space == Space::Self;
  tween->options.parent = parent;
  return Targeting(target, tween);
}

Ref<AnglesTween> TransformShortcuts::Rotate(const Ref<Transform>& target, Space space, Vector3 end,
                                            float duration, RotateMode mode) {
  // The transform is read and written as a quaternion although the end is given as Euler angles;
  // the mode tells the tween how to get from one to the other.
  const Accessors rotation = Rotation(target, space);
  const auto tween = Tweens::ToAngles(rotation.getter, rotation.setter, end, duration);
  tween->options.mode = mode;
  return Targeting(target, tween);
}

// The end is an orientation, not an amount of turning: 370 degrees about an axis is the same end
// as 10, so there is no mode to choose.
Ref<RotationTween> TransformShortcuts::RotateTo(const Ref<Transform>& target, Space space,
                                                Quaternion end, float duration) {
  const Accessors rotation = Rotation(target, space);
  return Targeting(target, Tweens::To(rotation.getter, rotation.setter, end, duration));
}

Ref<SingleTween> TransformShortcuts::LookAt(const Ref<Transform>& target, Vector3 point,
                                            float duration, AxisConstraint axes,
                                            std::optional<Vector3> up) {
  // The end passed to Rotate is a point in the world here, not a set of angles. The startup mode
  // set next marks it as such, and must be set before the tween starts, or the coordinates would
  // be taken for degrees.
  const auto tween = Rotate(target, Space::World, point, duration);
  tween->startupMode = StartupMode::LookAt;
  tween->options.axes = axes;
  tween->options.up = up.value_or(Vector3::up());
  return tween;
}

// Works on the local scale, which is why there is no space to choose.
Ref<Vector3Tween> TransformShortcuts::Scale(const Ref<Transform>& target, Vector3 end,
                                            float duration) {
  return TweenProperty<&Transform::localScale, &Transform::setLocalScale>(target, end, duration);
}

Ref<Vector3Tween> TransformShortcuts::ScaleAxis(const Ref<Transform>& target, AxisConstraint axes,
                                                float end, float duration) {
  const auto tween = Scale(target, Vector3::one() * end, duration);
  tween->options.axes = axes;
  return tween;
}

Ref<VectorArrayTween> TransformShortcuts::Punch(const Ref<Transform>& target, Aspect aspect,
                                                Vector3 direction, float duration, int vibrato,
                                                float elasticity) {
  // These accessors assign the local value outright, so for a rotation that other tweens also
  // turn, PunchRotationBy is the one that combines.
  const Accessors value = Local(target, aspect);
  return Targeting(
      target, Tweens::Punch(value.getter, value.setter, direction, duration, vibrato, elasticity));
}

Ref<VectorArrayTween> TransformShortcuts::Shake(const Ref<Transform>& target, Aspect aspect,
                                                float duration, Vector3 strength, int vibrato,
                                                float randomness, bool fadeOut) {
  const Accessors value = Local(target, aspect);
  return Targeting(target, Tweens::Shake(value.getter, value.setter, duration, strength, vibrato,
                                         randomness, fadeOut));
}

Ref<SingleTween> TransformShortcuts::MoveBy(const Ref<Transform>& target, Space space,
                                            Vector3 offset, float duration, bool snapping) {
  const Accessors position = Position(target, space);
  const auto tween = TweenBy(target, position.getter, position.setter, offset, duration);
  // Set on the tween of the offset, which runs from zero, so snapping acts on the distance moved
  // so far and not on the resulting position, unlike in Move.
  tween->options.snapping = snapping;
  return tween;
}

Ref<SingleTween> TransformShortcuts::RotateBy(const Ref<Transform>& target, Space space,
                                              Vector3 angles, float duration, RotateMode mode) {
  // The tween sees a rotation that starts as the identity, so `angles` is the amount to add: 90
  // about an axis at which the transform already stands at 30 leads to 120.
  const Accessors turn = AddedRotation(Rotation(target, space), space == Space::Self);
  const auto tween = Tweens::ToAngles(turn.getter, turn.setter, angles, duration);
  tween->options.mode = mode;
  return Targeting(target, tween);
}

Ref<SingleTween> TransformShortcuts::PunchRotationBy(const Ref<Transform>& target,
                                                     Vector3 direction, float duration, int vibrato,
                                                     float elasticity) {
  const Accessors turn = AddedRotation(Rotation(target, Space::Self), true);
  // The punch swings Euler angles around zero, and each value becomes a whole turn for
  // AddedRotation, which passes on only the difference. The array plugin ends a finished punch
  // exactly on its start value, here zero, so the punch leaves no turn of its own behind.
  const auto setter = [write = turn.setter](Vector3 angles) { write(Quaternion::Euler(angles)); };
  return Targeting(target,
                   Tweens::Punch(&Vector3::zero, setter, direction, duration, vibrato, elasticity));
}

// The change is added, not multiplied: a scale of 2 with a change of 1 ends at 3.
Ref<SingleTween> TransformShortcuts::ScaleBy(const Ref<Transform>& target, Vector3 change,
                                             float duration) {
  const Accessors scale = Local(target, Aspect::Scale);
  return TweenBy(target, scale.getter, scale.setter, change, duration);
}

}  // namespace kr::tweening
