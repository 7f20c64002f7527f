#pragma once

#include "rendering/objects/scriptable_renderer_extensions.h"
#include "rendering/quality/render_quality_setting.h"
#include "rendering/quality/render_state_register.h"

namespace kr {

/// Keeps the current renderer's features of a type active while it has a holder, and inactive
/// from its making until then.
template <class Feature>
class RenderFeatureStateRegister final
    : public Extends<RenderFeatureStateRegister<Feature>, RenderStateRegister> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderFeatureStateRegister", Module::Rendering);

  RenderFeatureStateRegister() { Activate(false); }

 private:
  void OnEnable() override { Activate(true); }
  void OnDisable() override { Activate(false); }

  static void Activate(bool active) {
    ScriptableRendererExtensions::ActiveRendererFeature<Feature>(
        *RenderQualitySetting::scriptableRenderer(), active);
  }
};

}  // namespace kr
