/*
 * Ties a constraint to its data and to one skeleton, whose own bones it finds by the index in the
 * bone data.
 */
#include "platform/packages/skeletal/constraints/constraint.h"

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {

Constraint::Constraint(Ref<ConstraintData> data, const Ref<Skeleton>& skeleton)
    : data_(Required(data, "data")), skeleton_(Required(skeleton, "skeleton")) {}

Ref<Bone> Constraint::OwnBone(const Ref<BoneData>& bone) const {
  return bone ? skeleton()->bones[bone->index()] : nullptr;
}

}  // namespace kr::skeletal
