/*
 * Declares a quality setting that picks a camera texture by an enum value.
 */
#pragma once

#include "rendering/quality/quality_setting_base.h"

namespace kr {

// Switch uses the value as an index into the array from TextureRegisters, so the two orders must
// change together. A value past the array's end registers nothing.
enum class RenderTextureType { Depth, DepthNormal, Opaque };
constexpr TypeDecl DeclareType(RenderTextureType) {
  return DeclareEnum("Korvalith.Rendering.RenderTextureType", Module::Rendering, 2);
}

/// Requires one of the camera's textures at its levels.
class RenderTextureSetting : public Extends<RenderTextureSetting, QualitySettingGroup> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderTextureSetting", Module::Rendering);
  static void Reflect(MemberTable& members);

  void OnDisable() override;
  void Switch(EnQualityLevel level) override;

  RenderTextureType type = RenderTextureType::Depth;
};

}  // namespace kr
