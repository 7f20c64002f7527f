/*
 * Pairs a pass that draws into its own target with the feature that makes, sets up and queues it.
 * The feature holds the adjustable values and pushes them into the pass, because Configure sizes
 * the target from the pass's copy.
 */
#pragma once

#include "platform/engine/rendering/passes/render_objects_feature.h"
#include "rendering/objects/pass_texture.h"

namespace kr {

/// Draws the clouds over black into "_CloudColorTexture", for later shaders.
class CloudRendererPass : public RenderObjectsPass {
 public:
  static constexpr const char* kCloudColorTexture = "_CloudColorTexture";

  using RenderObjectsPass::RenderObjectsPass;

  void SetupScale(float renderTextureScale) { scale_ = renderTextureScale; }
  void SetupHeight(float cloudHeight) { height_ = cloudHeight; }

  void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
  void Execute(RenderContext context, RenderingData& data) override;
  // Gives back what Configure took, so the two calls have to pair up.
  void FrameCleanup(CommandBuffer&) override { destination_.HandBack(); }

 private:
  int Scaled(int pixels) const;

  float scale_ = 0;
  float height_ = 0;
  PassTexture destination_;
};

/// Gives base cameras the clouds' pass.
class CloudRendererFeature : public Extends<CloudRendererFeature, RenderObjectsFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.CloudRendererFeature", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  float renderTextureScale = 1;
  float cloudHeight = 1;

 private:
  // Filled by Create, which therefore has to run before AddRenderPasses.
  Ref<CloudRendererPass> cloudColorPass_;
};

}  // namespace kr
