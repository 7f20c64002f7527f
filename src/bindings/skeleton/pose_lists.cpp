/*
 * Registers the growable lists of references that a skeleton's pose uses: bones, update order
 * items, slots and the three kinds of constraint.
 */
#include "bindings/skeleton/growable_list_family.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {

void AddSkeletonPoseListRows(Rows& rows) {
  AddGrowableList<Ref<Bone>>(rows);
  AddGrowableList<Ref<IUpdateOrderItem>>(rows);
  AddGrowableList<Ref<IkConstraint>>(rows);
  AddGrowableList<Ref<PathConstraint>>(rows);
  AddGrowableList<Ref<Slot>>(rows);
  AddGrowableList<Ref<TransformConstraint>>(rows);
}

}  // namespace kr::skeletal
