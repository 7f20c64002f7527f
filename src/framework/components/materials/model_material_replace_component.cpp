/*
 * Trades the material array of each group's renderer for the one stored in the group, so the same
 * step works in both directions. A flag remembers which set is in use.
 */
#include "framework/components/materials/model_material_replace_component.h"

#include <utility>

#include "base/members.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material.h"

namespace kr {

void ModelMaterialReplaceComponent::Reflect(MemberTable& members) {
  members.Field<&ModelMaterialReplaceComponent::renderers>("renderers");
}

void ModelMaterialReplaceComponent::ModelRendererGroup::Reflect(MemberTable& members) {
  members.Field<&ModelRendererGroup::renderer>("renderer");
  members.Field<&ModelRendererGroup::replaceMaterials>("replaceMaterials");
}

void ModelMaterialReplaceComponent::ExchangeMaterial(bool useReplacement) {
  // A second trade for the same state would bring the wrong set back, hence the early return.
  if (std::exchange(inReplacement_, useReplacement) == useReplacement || !renderers) return;
  for (const Ref<ModelRendererGroup>& group : renderers) {
    if (!group->renderer) continue;
    const Array<Ref<Material>> previous = group->renderer->sharedMaterials();
    group->renderer->setSharedMaterials(std::exchange(group->replaceMaterials, previous));
  }
}

}  // namespace kr
