#pragma once

#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/tweens.h"

namespace kr::tweening {

/// Tweens of a transform, which becomes their target. `Space::Self` stands for the local position
/// or rotation. Each throws for a null transform.
struct TransformShortcuts {
  /// The local value that a punch or a shake disturbs.
  enum class Aspect { Position, Rotation, Scale };

  static Ref<Vector3Tween> Move(const Ref<Transform>& target, Space space, Vector3 end,
                                float duration, bool snapping = false);
  static Ref<Vector3Tween> MoveAxis(const Ref<Transform>& target, Space space, AxisConstraint axes,
                                    float end, float duration, bool snapping = false);
  static Ref<TweenSequence> Jump(const Ref<Transform>& target, Space space, Vector3 end,
                                 float height, int jumps, float duration, bool snapping = false);
  static Ref<PathTween> FollowPath(const Ref<Transform>& target, Space space, const Ref<Path>& path,
                                   float duration, PathMode mode = PathMode::Full3D);

  static Ref<AnglesTween> Rotate(const Ref<Transform>& target, Space space, Vector3 end,
                                 float duration, RotateMode mode = RotateMode::Shortest);
  static Ref<RotationTween> RotateTo(const Ref<Transform>& target, Space space, Quaternion end,
                                     float duration);
  /// Turns about the given axes only, if there are any.
  static Ref<SingleTween> LookAt(const Ref<Transform>& target, Vector3 point, float duration,
                                 AxisConstraint axes, std::optional<Vector3> up);

  static Ref<Vector3Tween> Scale(const Ref<Transform>& target, Vector3 end, float duration);
  static Ref<Vector3Tween> ScaleAxis(const Ref<Transform>& target, AxisConstraint axes, float end,
                                     float duration);

  static Ref<VectorArrayTween> Punch(const Ref<Transform>& target, Aspect aspect, Vector3 direction,
                                     float duration, int vibrato = 10, float elasticity = 1);
  static Ref<VectorArrayTween> Shake(const Ref<Transform>& target, Aspect aspect, float duration,
                                     Vector3 strength, int vibrato = 10, float randomness = 90,
                                     bool fadeOut = true);

  /// These four only add to what is there, so they combine with each other.
  static Ref<SingleTween> MoveBy(const Ref<Transform>& target, Space space, Vector3 offset,
                                 float duration, bool snapping = false);
  static Ref<SingleTween> RotateBy(const Ref<Transform>& target, Space space, Vector3 angles,
                                   float duration, RotateMode mode = RotateMode::Shortest);
  static Ref<SingleTween> PunchRotationBy(const Ref<Transform>& target, Vector3 direction,
                                          float duration, int vibrato = 10, float elasticity = 1);
  static Ref<SingleTween> ScaleBy(const Ref<Transform>& target, Vector3 change, float duration);
};

}  // namespace kr::tweening
