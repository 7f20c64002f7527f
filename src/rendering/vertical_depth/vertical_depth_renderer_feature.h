#pragma once

#include "platform/engine/rendering/passes/depth_only_pass.h"
#include "platform/engine/rendering/pipeline/pipeline_renderer.h"

namespace kr {

/// Draws the depth of what the current camera has culled as another camera sees it from above,
/// copies that into a colour texture, and publishes the copy as a height map.
class VerticalDepthRenderPass : public DepthOnlyPass {
 public:
  using DepthOnlyPass::DepthOnlyPass;

  void Setup(const Ref<Camera>& verticalDepthCamera, const Ref<RenderTexture>& rtDepth,
             const Ref<RenderTexture>& rtColor);
  /// Without all three it does nothing.
  bool Vaild() const { return camera_ && depth_ && color_; }

  void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
  void Execute(RenderContext context, RenderingData& data) override;

 private:
  void Publish() const;

  Ref<Camera> camera_;
  Ref<RenderTexture> depth_;
  Ref<RenderTexture> color_;
};

/// Makes a height map during a base camera. Its user supplies the camera and the two textures.
class VerticalDepthRendererFeature : public Extends<VerticalDepthRendererFeature, RendererFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.VerticalDepthRendererFeature", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  RenderPassEvent renderPassEvent = RenderPassEvent::BeforeRendering;
  int layerMask = 0;
  Ref<Camera> verticalDepthCamera;
  Ref<RenderTexture> rtDepth;
  Ref<RenderTexture> rtColor;
  bool autoDisable = true;  ///< After one camera, whether or not it could draw.

 private:
  Ref<VerticalDepthRenderPass> pass_;
};

}  // namespace kr
