/*
 * Applies a list of property items, in order, to the same renderers and materials when switched to
 * a level that is on.
 */
#include "rendering/settings/material_properties_setting.h"

#include "base/members.h"
#include "rendering/util/present_items.h"

namespace kr {

void MaterialPropertiesSetting::Reflect(MemberTable& members) {
  members.Field<&MaterialPropertiesSetting::attributes>("attributes");
  members.Field<&MaterialPropertiesSetting::renderers>("renderers");
  members.Field<&MaterialPropertiesSetting::materials>("materials");
}

void MaterialPropertiesSetting::OnBeforeSerialize() {
  EnsureList(attributes);
}

void MaterialPropertiesSetting::Switch(EnQualityLevel level) {
  if (!(*this)[level]) return;
  // A later item overwrites an earlier one that sets the same property.
  for (const auto& item : PresentItems(attributes)) item->Apply(renderers, materials);
}

}  // namespace kr
