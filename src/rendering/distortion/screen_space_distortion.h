#pragma once

#include "platform/engine/rendering/pipeline/pipeline_renderer.h"
#include "rendering/distortion/apply_distortion_pass.h"
#include "rendering/distortion/distorted_uv_buffer_pass.h"

namespace kr {

/// Lets effects bend the picture behind them: their shaders' "DistortedUvBuffer" passes draw
/// offsets, by which a base camera's picture is then shifted. It costs nothing while none is in
/// view.
class ScreenSpaceDistortion : public Extends<ScreenSpaceDistortion, RendererFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Tessaro.Runtime.Core.Scripts.ScreenSpaceDistortion", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  bool applyToSceneView = true;
  bool distortInPostFx = true;  ///< Then only cameras with post-processing show it.
  /// With a depth texture, the scene hides offsets; their buffer then has the camera's full size.
  bool tryUseDepthTest = false;
  float rtScale = 0.5f;

 private:
  Ref<DistortedUvBufferPass> offsetsPass_;
  Ref<ApplyDistortionPass> applyPass_;
};

}  // namespace kr
