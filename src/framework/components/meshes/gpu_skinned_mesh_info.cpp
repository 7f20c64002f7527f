/*
 * Finds a clip's data by the hash of its name, through a map that the first successful indexing
 * fills. Clips added or renamed after that are not picked up.
 */
#include "framework/components/meshes/gpu_skinned_mesh_info.h"

#include "base/members.h"
#include "framework/components/live_items.h"
#include "platform/engine/animation/animator_info.h"

namespace kr {

void GPUSkinnedMeshInfo::Reflect(MemberTable& members) {
  members.Field<&GPUSkinnedMeshInfo::perBonePixelNum>("perBonePixelNum");
  members.Field<&GPUSkinnedMeshInfo::boneCount>("boneCount");
  members.Field<&GPUSkinnedMeshInfo::bonePixelOffset>("bonePixelOffset");
  members.Field<&GPUSkinnedMeshInfo::clipDataArray>("clipDataArray");
}

void GPUSkinnedMeshInfo::ClipData::Reflect(MemberTable& members) {
  members.Field<&ClipData::name>("name");
  members.Field<&ClipData::totalFrame>("totalFrame");
  members.Field<&ClipData::offset>("offset");
}

Ref<GPUSkinnedMeshInfo::ClipData> GPUSkinnedMeshInfo::FindClip(int nameHash) {
  if (clipMap_.empty()) {
    // `emplace` keeps an entry that is already there, so the first of equal names wins. Without
    // clips the map stays empty, and the next search tries again.
    for (const Ref<ClipData>& clip : LiveItems(clipDataArray))
      clipMap_.emplace(AnimatorHash(clip->name), clip);
  }
  const auto found = clipMap_.find(nameHash);
  return found == clipMap_.end() ? nullptr : found->second;
}

}  // namespace kr
