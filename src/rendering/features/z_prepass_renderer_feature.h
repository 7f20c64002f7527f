#pragma once

#include "rendering/objects/render_objects_settings.h"

namespace kr {

/// Draws chosen objects' depth first and then their colour only where that depth is met, so each
/// pixel is shaded once. `Create` overwrites the settings that make it so.
class ZPrepassRendererFeature : public Extends<ZPrepassRendererFeature, RendererFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.ZPrepassRendererFeature", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  /// The prepass of scene-view and preview cameras.
  Ref<RenderObjectsSettings> zPrepassSettingEditor = New<RenderObjectsSettings>();
  Ref<RenderObjectsSettings> zPrepassSetting = New<RenderObjectsSettings>();
  Ref<RenderObjectsSettings> renderObjectsSetting = New<RenderObjectsSettings>();

 private:
  void ForceSettings();

  Ref<CustomRenderObjectsPass> editorPrepass_;
  Ref<CustomRenderObjectsPass> prepass_;
  Ref<CustomRenderObjectsPass> colorPass_;
};

/// The clouds' prepass. It is a type of its own so that it can be found and switched.
class CloudZPrepassRendererFeature
    : public Extends<CloudZPrepassRendererFeature, RenderObjectsFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.CloudZPrepassRendererFeature", Module::Rendering);
};

/// The same for the mist.
class MistZPrepassRendererFeature
    : public Extends<MistZPrepassRendererFeature, RenderObjectsFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.MistZPrepassRendererFeature", Module::Rendering);
};

}  // namespace kr
