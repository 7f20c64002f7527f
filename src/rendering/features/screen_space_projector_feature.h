#pragma once

#include "rendering/objects/custom_render_objects_feature.h"
#include "rendering/objects/pass_texture.h"

namespace kr {

class ScreenSpaceProjectorFeature;

/// Draws the projectors over grey into a small texture, and publishes it with its feature's values.
class ScreenSpaceProjectorPass : public CustomRenderObjectsPass {
 public:
  using CustomRenderObjectsPass::CustomRenderObjectsPass;

  void Setup(const Ref<ScreenSpaceProjectorFeature>& feature) { feature_ = feature; }

  void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
  void Execute(RenderContext context, RenderingData& data) override;
  void FrameCleanup(CommandBuffer&) override { texture_.HandBack(); }

 private:
  WeakRef<ScreenSpaceProjectorFeature> feature_;
  PassTexture texture_;
};

/// Gives base cameras the pass of the ambient-occlusion projectors.
class ScreenSpaceProjectorFeature
    : public Extends<ScreenSpaceProjectorFeature, CustomRenderObjectsFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.ScreenSpaceProjectorFeature", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  String rtName;  ///< The texture's global name.
  float rtScale = 0.5f;
  float sreenRangeScale = 1.2f;
  float intensity = 1;
  Color aoColor = Color::black();
  RenderTextureFormat rtFormat = RenderTextureFormat::R8;

 private:
  Ref<ScreenSpaceProjectorPass> pass_;
};

}  // namespace kr
