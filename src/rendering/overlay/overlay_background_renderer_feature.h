#pragma once

#include "rendering/objects/render_objects_settings.h"

namespace kr {

/// Covers the scene with its override material, by default after clearing the depth, so that
/// nothing in the scene hides what is drawn next. It draws no renderers.
class OverlayBackgroundRenderObjectsPass : public CustomRenderObjectsPass {
 public:
  using CustomRenderObjectsPass::CustomRenderObjectsPass;

  void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
  void Execute(RenderContext context, RenderingData& data) override;

  bool clearDepth = true;
};

/// Gives base cameras a backdrop, and above it the opaque and then the transparent renderers of
/// one rendering layer. `OverlayBackground` drives it.
class OverlayBackgroundRendererFeature
    : public Extends<OverlayBackgroundRendererFeature, RendererFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.OverlayBackgroundRendererFeature", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  /// A new material is drawn from the next `Create` on.
  const Ref<Material>& overrideMaterial() const {
    return overlayBackgroundSettings->overrideMaterial;
  }
  void setOverrideMaterial(const Ref<Material>& material) {
    overlayBackgroundSettings->overrideMaterial = material;
  }
  bool clearDepth() const { return backdropPass_->clearDepth; }
  void setClearDepth(bool clear) { backdropPass_->clearDepth = clear; }

  String renderingLayerMaskName = "OverlayBackground";
  Ref<RenderObjectsSettings> overlayBackgroundSettings = New<RenderObjectsSettings>();
  Ref<RenderObjectsSettings> opaqueSettings = New<RenderObjectsSettings>();
  Ref<RenderObjectsSettings> transparentSettings = New<RenderObjectsSettings>();

 private:
  void CompleteFilter(FilterSettings& filter, RenderQueueType queue) const;

  Ref<OverlayBackgroundRenderObjectsPass> backdropPass_;
  Ref<CustomRenderObjectsPass> opaquePass_;
  Ref<CustomRenderObjectsPass> transparentPass_;
};

}  // namespace kr
