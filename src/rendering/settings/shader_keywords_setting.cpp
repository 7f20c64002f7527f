/*
 * Switches authored keywords on or off by quality level, on materials or globally. The materials
 * are gathered once per switch and shared by the local items.
 */
#include "rendering/settings/shader_keywords_setting.h"

#include "base/members.h"
#include "framework/core/util/text_parsing.h"
#include "rendering/settings/material_property_setting_item.h"
#include "rendering/util/present_items.h"

namespace kr {

void ShaderKeywordsSettingItem::Reflect(MemberTable& members) {
  members.Field<&ShaderKeywordsSettingItem::keywords>("keywords");
  members.Field<&ShaderKeywordsSettingItem::local>("local");
}

void ShaderKeywordsSetting::Reflect(MemberTable& members) {
  members.Field<&ShaderKeywordsSetting::keywords>("keywords");
  members.Field<&ShaderKeywordsSetting::renderers>("renderers");
  members.Field<&ShaderKeywordsSetting::materials>("materials");
}

// `renderers` may stay null, since CollectMaterials accepts that.
void ShaderKeywordsSetting::OnBeforeSerialize() {
  EnsureList(keywords);
  EnsureList(materials);
}

void ShaderKeywordsSetting::Switch(EnQualityLevel level) {
  // Off is written as well as on, so when two settings name the same keyword for the same target,
  // the last to switch decides.
  const bool on = (*this)[level];
  const std::vector<Ref<Material>> targets = CollectMaterials(renderers, materials);
  for (const auto& item : PresentItems(keywords)) {
    // An item with a blank name is passed over.
    if (Trim(item->keywords).empty()) continue;
    if (item->local) {
      for (const Ref<Material>& material : targets) material->SetKeyword(item->keywords, on);
    } else {
      Shader::SetKeyword(item->keywords, on);
    }
  }
}

}  // namespace kr
