#pragma once

#include "platform/engine/rendering/pipeline/pipeline_renderer.h"
#include "rendering/overdraw/overdraw_passes.h"

namespace kr {

/// The passes that a monitor itself enqueues on whichever renderer draws its camera.
class OverdrawRendererFeature {
 public:
  void Create();
  void setRenderTarget(RenderTargetId target);
  void setOutputTarget(RenderTargetId target);
  void AddRenderPasses(PipelineRenderer& renderer) const;

 private:
  std::vector<Ref<RenderPass>> passes_;
  Ref<EndPass> endPass_;
};

namespace RenderDataForPipeline {

/// The one feature of the dedicated overdraw renderer.
class OverdrawMonitorPipelineUsingRenderData_Feature
    : public Extends<OverdrawMonitorPipelineUsingRenderData_Feature, RendererFeature> {
 public:
  static constexpr TypeDecl kType = DeclareClass(
      "RenderDataForPipeline.OverdrawMonitorPipelineUsingRenderData_Feature", Module::Rendering);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

 private:
  std::vector<Ref<RenderPass>> passes_;
};

}  // namespace RenderDataForPipeline

}  // namespace kr
