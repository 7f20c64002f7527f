#pragma once

#include "rendering/settings/volume_component_setting.h"

namespace kr {

/// Requires post-processing at its levels. Its effect settings follow levels of their own.
class PostProcessSetting : public Extends<PostProcessSetting, QualitySettingGroup> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.PostProcessSetting", Module::Rendering);
  static void Reflect(MemberTable& members);

  void OnBeforeSerialize() override;
  void OnDisable() override { RegisterPostProcessState(false); }
  void Switch(EnQualityLevel level) override;

  ListRef<Ref<VolumeComponentSettingBase>> postProcessStates;

 private:
  void RegisterPostProcessState(bool enable);
};

}  // namespace kr
