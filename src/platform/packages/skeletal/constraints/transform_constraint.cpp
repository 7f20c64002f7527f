/*
 * Pulls bones towards the pose of a target bone. Apply reads poses either as local ones or in the
 * skeleton's space, adds the offset to the target's pose to get one goal, mixes that into the
 * bones and writes them back in the space they were read from.
 */
#include "platform/packages/skeletal/constraints/transform_constraint.h"

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

// The offset's position is mapped through the unchanged pose, so it must come first: at (10, 0)
// turned by 90, an offset of (5, 0) lands on (10, 5).
LocalPose WithOffset(LocalPose pose, const LocalPose& offset) {
  const Vector2 position = Affine::From(pose).MapPoint({offset.x, offset.y});
  pose.x = position.x;
  pose.y = position.y;
  pose.rotation += offset.rotation;
  pose.scaleX += offset.scaleX;
  pose.scaleY += offset.scaleY;
  pose.shearY += offset.shearY;
  return pose;
}

// Scales multiply while the rest adds up, so an identity pose changes nothing.
LocalPose Stacked(const LocalPose& pose, const LocalPose& added) {
  return {pose.x + added.x,           pose.y + added.y,           pose.rotation + added.rotation,
          pose.scaleX * added.scaleX, pose.scaleY * added.scaleY, pose.shearX,
          pose.shearY + added.shearY};
}

// Angles take the shorter way round: from 170 to -170 at mix 0.5 gives 180. The x shear stays the
// bone's own.
LocalPose Mixed(LocalPose pose, const LocalPose& goal, const TransformSettings& mixes) {
  pose.x += (goal.x - pose.x) * mixes.translateMix;
  pose.y += (goal.y - pose.y) * mixes.translateMix;
  pose.rotation += Math::DeltaAngle(pose.rotation, goal.rotation) * mixes.rotateMix;
  pose.scaleX += (goal.scaleX - pose.scaleX) * mixes.scaleMix;
  pose.scaleY += (goal.scaleY - pose.scaleY) * mixes.scaleMix;
  pose.shearY += Math::DeltaAngle(pose.shearY, goal.shearY) * mixes.shearMix;
  return pose;
}

}  // namespace

TransformConstraint::TransformConstraint(const Ref<TransformConstraintData>& data,
                                         const Ref<Skeleton>& skeleton)
    : Extends(data, skeleton), target(OwnBone(data->target)), settings(data->settings) {
  AddOwnBones(data->bones);
}

TransformConstraint::TransformConstraint(const Ref<TransformConstraint>& source,
                                         const Ref<Skeleton>& skeleton)
    : Extends(Required(source, "source")->data(), skeleton),
      target(OwnBone(source->target)),
      settings(source->settings) {
  AddOwnBones(source->bones);
}

void TransformConstraint::Apply() {
  const Ref<TransformConstraintData> setup = data();
  const Ref<Skeleton> owner = skeleton();
  // In the skeleton's own space, so that offsets are mirrored and scaled along with it.
  const Affine toWorld = owner->Placement();
  const Affine fromWorld = toWorld.Inverse();
  const auto poseOf = [&](const Bone& bone) {
    return setup->local ? bone.applied : (fromWorld * bone.world()).ToPose();
  };

  // Read once before the loop, so that moving a bone cannot shift the goal for those after it.
  const LocalPose goal = WithOffset(poseOf(*target), setup->offset);
  for (const Ref<Bone>& bone : bones->view()) {
    const LocalPose own = poseOf(*bone);
    const LocalPose mixed = Mixed(own, setup->relative ? Stacked(own, goal) : goal, settings);
    if (setup->local) {
      bone->Adopt(mixed);
    } else {
      bone->PlaceInWorld(toWorld * Affine::From(mixed));
    }
  }
  owner->SettleBones();
}

}  // namespace kr::skeletal
