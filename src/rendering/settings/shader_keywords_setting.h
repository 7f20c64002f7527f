#pragma once

#include "platform/engine/rendering/components/renderer.h"
#include "rendering/quality/quality_setting_base.h"

namespace kr {

/// One keyword: of the setting's materials if it is local, else a global one.
class ShaderKeywordsSettingItem : public Extends<ShaderKeywordsSettingItem> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.ShaderKeywordsSettingItem", Module::Rendering);
  static void Reflect(MemberTable& members);

  String keywords;
  bool local = false;
};

/// Turns shader keywords on at its levels and off at the others.
class ShaderKeywordsSetting : public Extends<ShaderKeywordsSetting, QualitySettingGroup> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.ShaderKeywordsSetting", Module::Rendering);
  static void Reflect(MemberTable& members);

  void OnBeforeSerialize() override;
  void Switch(EnQualityLevel level) override;

  ListRef<Ref<ShaderKeywordsSettingItem>> keywords;
  ListRef<Ref<Renderer>> renderers;
  ListRef<Ref<Material>> materials;
};

}  // namespace kr
