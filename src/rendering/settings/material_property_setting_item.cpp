/*
 * Gathers the materials to be changed and passes them one by one to the item's own Apply.
 */
#include "rendering/settings/material_property_setting_item.h"

#include "rendering/util/present_items.h"

namespace kr {

std::vector<Ref<Material>> CollectMaterials(const ListRef<Ref<Renderer>>& renderers,
                                            const ListRef<Ref<Material>>& materials) {
  std::vector<Ref<Material>> all;
  for (const Ref<Renderer>& renderer : PresentItems(renderers)) {
    // The shared material itself is written, so a change shows on every object that uses it. A
    // material reached twice is listed twice.
    if (const Ref<Material> shared = renderer->sharedMaterial()) all.push_back(shared);
  }
  for (const Ref<Material>& material : PresentItems(materials)) all.push_back(material);
  return all;
}

void MaterialPropertySettingItemBase::Apply(const ListRef<Ref<Renderer>>& renderers,
                                            const ListRef<Ref<Material>>& materials) {
  for (const Ref<Material>& material : CollectMaterials(renderers, materials)) Apply(*material);
}

}  // namespace kr
