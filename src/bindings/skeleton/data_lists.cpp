/*
 * Gives scripts a growable list for each of eight kinds of skeleton data; every element type is a
 * Ref, so the lists hold references to the objects.
 */
#include "bindings/skeleton/growable_list_family.h"
#include "platform/packages/skeletal/data/skeleton_data.h"

namespace kr::skeletal {

void AddSkeletonDataListRows(Rows& rows) {
  AddGrowableList<Ref<Attachment>>(rows);
  AddGrowableList<Ref<BoneData>>(rows);
  AddGrowableList<Ref<EventData>>(rows);
  AddGrowableList<Ref<IkConstraintData>>(rows);
  AddGrowableList<Ref<PathConstraintData>>(rows);
  AddGrowableList<Ref<Skin>>(rows);
  AddGrowableList<Ref<SlotData>>(rows);
  AddGrowableList<Ref<TransformConstraintData>>(rows);
}

}  // namespace kr::skeletal
