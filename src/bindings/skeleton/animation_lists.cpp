#include "bindings/skeleton/growable_list_family.h"
#include "platform/packages/skeletal/mesh/submesh_instruction.h"
#include "platform/packages/skeletal/playback/track_entry.h"

namespace kr::skeletal {

void AddSkeletonAnimationListRows(Rows& rows) {
  AddGrowableList<SubmeshInstruction>(rows);
  AddGrowableList<float>(rows);
  AddGrowableList<Ref<Animation>>(rows);
  AddGrowableList<Ref<ITimeline>>(rows);
  AddGrowableList<Ref<TrackEntry>>(rows);
  AddGrowableList<Ref<KeyedEvent>>(rows);
}

}  // namespace kr::skeletal
