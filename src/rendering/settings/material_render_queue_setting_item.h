#pragma once

#include "platform/engine/rendering/device/render_state.h"
#include "rendering/settings/material_property_setting_item.h"

namespace kr {

enum class BlendModePreset { Opaque, Cutout, Fade, Transparent };
constexpr TypeDecl DeclareType(BlendModePreset) {
  return DeclareEnum("Korvalith.Rendering.BlendModePreset", Module::Rendering, 3);
}

/// Gives materials a way of blending, with the queue, the tag and the keywords that go with it.
class MaterialRenderQueueSettingItem
    : public Extends<MaterialRenderQueueSettingItem, MaterialPropertySettingItemBase> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.MaterialRenderQueueSettingItem", Module::Rendering);
  static void Reflect(MemberTable& members);

  using MaterialPropertySettingItemBase::Apply;
  void Apply(Material& material) override;

  /// For authoring: fills the fields from `preset` and `offset`.
  void ApplyBlendModePreset();

  String overrideTag;
  BlendFactor srcBlend = BlendFactor::Zero;
  BlendFactor dstBlend = BlendFactor::Zero;
  CompareFunction depthTest = CompareFunction::Disabled;  ///< Not written to the material.
  bool depthWrite = false;
  int queue = 0;  ///< -1 for the shader's.
  int offset = 0;
  bool alphaTest = false;
  bool alphaBlend = false;
  bool alphaPremultiply = false;
  BlendModePreset preset = BlendModePreset::Opaque;

 private:
  String alphaTestKeywords_ = "_ALPHATEST_ON";
  String alphaBlendKeywords_ = "_ALPHABLEND_ON";
  String alphaPremultiplyKeywords_ = "_ALPHAPREMULTIPLY_ON";
};

}  // namespace kr
