#include "platform/packages/skeletal/constraints/ik_constraint.h"

#include <cmath>

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

constexpr int kBendBisections = 24;

/// A pose's scale and shear alone.
Affine ShapeOf(LocalPose pose) {
  pose.x = pose.y = pose.rotation = 0;
  return Affine::From(pose);
}

/// Turns `pose`, by `weight`, so that what lies along `unrotated` at rotation 0 points at `goal`.
void Aim(LocalPose& pose, Vector2 unrotated, Vector2 goal, float weight) {
  pose.rotation += Math::DeltaAngle(pose.rotation + AngleOf(unrotated), AngleOf(goal)) * weight;
}

float ScaleToReach(float reach, float distance, float weight) {
  return reach < Math::kTolerance ? 1 : Math::LerpUnclamped(1, distance / reach, weight);
}

/// Two bones, seen from the first before it is rotated.
struct Limb {
  /// The upper bone's scale and shear, which distort everything below.
  Affine shape;
  Vector2 joint;
  float lowerLength;
  /// 1 to bend counter-clockwise, -1 to bend clockwise.
  float side;

  /// Where the lower bone points at the bend with that cosine: 1 is straight, -1 folded.
  Vector2 LowerDirection(float cosine) const {
    const Vector2 straight = joint == Vector2() ? Vector2::right() : joint / joint.magnitude();
    return straight * cosine + LeftOf(straight) * (side * std::sqrt(1 - cosine * cosine));
  }

  Vector2 Tip(float cosine) const {
    return shape.MapDirection(joint + LowerDirection(cosine) * lowerLength);
  }

  /// The law of cosines fails under uneven scale; bisection does not, and it ends straight or
  /// folded by itself when the distance cannot be met.
  float BendToReach(float distance) const {
    float folded = -1;
    float straight = 1;
    for (int i = 0; i < kBendBisections; ++i) {
      const float middle = (folded + straight) / 2;
      (Tip(middle).sqrMagnitude() < distance * distance ? folded : straight) = middle;
    }
    return straight;
  }
};

}  // namespace

IkConstraint::IkConstraint(const Ref<IkConstraintData>& data, const Ref<Skeleton>& skeleton)
    : Extends(data, skeleton), target(OwnBone(data->target)), settings(data->settings) {
  AddOwnBones(data->bones);
}

IkConstraint::IkConstraint(const Ref<IkConstraint>& source, const Ref<Skeleton>& skeleton)
    : Extends(Required(source, "source")->data(), skeleton),
      target(OwnBone(source->target)),
      settings(source->settings) {
  AddOwnBones(source->bones);
}

void IkConstraint::Apply() {
  if (settings.mix == 0 || bones->count() == 0) return;
  if (bones->count() > 2) throw InvalidOperationException("IK works on one bone or two.");

  const Vector2 goal = target->world().origin();
  if (bones->count() == 1) {
    Solve(bones[0], goal.x, goal.y, settings.compress, settings.stretch, data()->uniform,
          settings.mix);
  } else {
    Solve(bones[0], bones[1], goal.x, goal.y, settings.bendDirection, settings.stretch,
          settings.mix);
  }
}

void IkConstraint::Solve(const Ref<Bone>& bone, float targetX, float targetY, bool compress,
                         bool stretch, bool uniform, float weight) {
  LocalPose pose = Required(bone, "bone")->applied;
  const Vector2 goal = bone->InheritedFrame().Inverse().MapPoint({targetX, targetY});
  Aim(pose, ShapeOf(pose).xAxis(), goal, weight);

  const float reach = std::abs(bone->data()->length * pose.scaleX);
  const float distance = goal.magnitude();
  if (distance < reach ? compress : stretch) {
    const float factor = ScaleToReach(reach, distance, weight);
    pose.scaleX *= factor;
    if (uniform) pose.scaleY *= factor;
  }
  bone->Adopt(pose);
  bone->skeleton()->SettleBones();
}

void IkConstraint::Solve(const Ref<Bone>& parent, const Ref<Bone>& child, float targetX,
                         float targetY, int bendDirection, bool stretch, float weight) {
  LocalPose upper = Required(parent, "parent")->applied;
  // Any other child is posed as if it were a plain one, and then put where that would be.
  const bool isPlainChild = Required(child, "child")->parent() == parent &&
                            child->data()->transformMode == TransformMode::Everything;
  LocalPose lower =
      isPlainChild ? child->applied : (parent->world().Inverse() * child->world()).ToPose();

  const Vector2 goal = parent->InheritedFrame().Inverse().MapPoint({targetX, targetY});
  const float distance = goal.magnitude();
  const Limb limb{ShapeOf(upper),
                  {lower.x, lower.y},
                  std::abs(child->data()->length * lower.scaleX),
                  bendDirection < 0 ? -1.f : 1.f};
  const float bend = limb.BendToReach(distance);
  Aim(lower, ShapeOf(lower).xAxis(), limb.LowerDirection(bend), weight);
  Aim(upper, limb.Tip(bend), goal, weight);

  const float reach = limb.Tip(1).magnitude();
  if (stretch && distance > reach) upper.scaleX *= ScaleToReach(reach, distance, weight);

  parent->Adopt(upper);
  if (isPlainChild) {
    child->Adopt(lower);
  } else {
    child->PlaceInWorld(parent->world() * Affine::From(lower));
  }
  parent->skeleton()->SettleBones();
}

}  // namespace kr::skeletal
