/*
 * Registers the lists and dictionaries of skeletal animation data: atlas pages and regions,
 * attachments, bones, slots and skeleton modifiers. Each AddList brings the delegate types of its
 * element, while AddDictionary adds the dictionary alone.
 */
#include "bindings/library/list_family.h"
#include "bindings/library/table_families.h"
#include "platform/packages/skeletal/assets/skeleton_data_asset.h"
#include "platform/packages/skeletal/mesh/mesh_planning.h"

namespace kr::skeletal {

void AddSkeletalCollectionRows(Rows& rows) {
  AddList<Ref<AtlasPage>>(rows);
  AddList<Ref<AtlasRegion>>(rows);
  AddList<Ref<Attachment>>(rows);
  AddList<Ref<BoneData>>(rows);
  AddList<Ref<Slot>>(rows);
  AddList<Ref<SkeletonDataModifier>>(rows);
  AddDictionary<AttachmentKey, Ref<Attachment>>(rows);
  AddDictionary<Ref<Slot>, Ref<Material>>(rows);
}

}  // namespace kr::skeletal
