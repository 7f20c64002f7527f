/*
 * Declares a renderer feature that ties authored settings to the pass made from them.
 */
#pragma once

#include "rendering/objects/render_objects_settings.h"

namespace kr {

/// Adds one `CustomRenderObjectsPass` to the cameras of some types.
class CustomRenderObjectsFeature : public Extends<CustomRenderObjectsFeature, RendererFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.CustomRenderObjectsFeature", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  Ref<RenderObjectsSettings> settings = New<RenderObjectsSettings>();

 private:
  // Null until `Create` has run, which must therefore come before `AddRenderPasses`. Calling
  // `Create` again replaces it.
  Ref<CustomRenderObjectsPass> renderObjectsPass_;
};

}  // namespace kr
