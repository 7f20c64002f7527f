/*
 * Goes through the pack groups in order and gives the material and mesh of each loaded pack to the
 * renderers of its group. The position is kept in `currentIndex_`, so that Start and Update can
 * share one loop and a later call resumes where the last one ended.
 */
#include "framework/components/meshes/mesh_resource_pack_loader.h"

#include "base/members.h"
#include "framework/components/live_items.h"
#include "framework/components/meshes/resource_packs.h"
#include "framework/core/resources/resource_facade.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"

namespace kr {

void MeshResourcePackLoader::Reflect(MemberTable& members) {
  members.Field<&MeshResourcePackLoader::packGroups>("packGroups");
}

void MeshResourcePackLoader::PackGroup::Reflect(MemberTable& members) {
  members.Field<&PackGroup::renderers>("renderers");
  members.Field<&PackGroup::resPackPath>("resPackPath");
}

void MeshResourcePackLoader::LoadRemainingGroups() {
  while (packGroups && currentIndex_ < packGroups.length()) {
    // The index moves on before anything can throw. If group 1 of 3 throws, it is already 2, and
    // the next Update goes on with group 2 instead of repeating the failure.
    const PackGroup group = packGroups[currentIndex_++];
    const Ref<MeshResourcePack> pack = Cast<MeshResourcePack>(
        ResourceFacade::instance()->LoadObject(group.resPackPath, ResourceType::Other, ""));
    if (!pack) continue;

    ResourceFacade::AddAutoUnloadObject(pack);
    for (const Ref<MeshRenderer>& renderer : LiveItems(group.renderers)) {
      renderer->setSharedMaterial(pack->mat);
      renderer->GetComponent<MeshFilter>()->setSharedMesh(pack->mesh);
    }
  }
  // Reached only when no group is left, or when there are none at all. It ends the calls to
  // Update.
  setEnabled(false);
}

}  // namespace kr
