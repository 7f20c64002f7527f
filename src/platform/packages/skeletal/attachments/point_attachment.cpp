/*
 * Carries the point and its direction from the bone's space into the world.
 */
#include "platform/packages/skeletal/attachments/point_attachment.h"

#include "platform/packages/skeletal/pose/bone.h"

namespace kr::skeletal {

Vector2 PointAttachment::WorldPosition(const Ref<Bone>& bone) const {
  return Required(bone, "bone")->world().MapPoint({x, y});
}

float PointAttachment::WorldRotation(const Ref<Bone>& bone) const {
  // A direction ignores the bone's position; only its rotation, scale and shear act.
  return AngleOf(Required(bone, "bone")->world().MapDirection(DirectionAt(rotation)));
}

}  // namespace kr::skeletal
