#pragma once

#include "rendering/quality/quality_setting_base.h"
#include "rendering/settings/material_property_setting_item.h"

namespace kr {

/// Writes its items at its levels. Nothing is undone at the others, so each level that needs
/// different values needs a setting of its own.
class MaterialPropertiesSetting : public Extends<MaterialPropertiesSetting, QualitySettingGroup> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.MaterialPropertiesSetting", Module::Rendering);
  static void Reflect(MemberTable& members);

  void OnBeforeSerialize() override;
  void Switch(EnQualityLevel level) override;

  ListRef<Ref<MaterialPropertySettingItemBase>> attributes;
  ListRef<Ref<Renderer>> renderers;
  ListRef<Ref<Material>> materials;
};

}  // namespace kr
