/*
 * Builds the pass lists for both ways of counting, each in the order clear, opaque, transparent,
 * copy. All these passes carry the same event, so their order rests on the order of the list.
 */
#include "rendering/overdraw/overdraw_renderer_feature.h"

namespace kr {

void OverdrawRendererFeature::Create() {
  passes_ = OverdrawPass::MakeBoth();
  // Without the shaders the list stays empty and no end pass is made, so the setters and
  // `AddRenderPasses` do nothing.
  if (passes_.empty()) return;
  endPass_ = New<EndPass>("Overdraw Monitor End");
  passes_.insert(passes_.begin(), New<BeginPass>("Overdraw Monitor Begin"));
  passes_.push_back(endPass_);
}

void OverdrawRendererFeature::setRenderTarget(RenderTargetId target) {
  if (endPass_) endPass_->setRenderTarget(target);
}

void OverdrawRendererFeature::setOutputTarget(RenderTargetId target) {
  if (endPass_) endPass_->setOutputTarget(target);
}

void OverdrawRendererFeature::AddRenderPasses(PipelineRenderer& renderer) const {
  for (const Ref<RenderPass>& pass : passes_) renderer.EnqueuePass(pass);
}

namespace RenderDataForPipeline {

void OverdrawMonitorPipelineUsingRenderData_Feature::Create() {
  passes_ = OverdrawPass::MakeBoth();
  // Clear and copy are added even if `MakeBoth` gave nothing; the target is then just cleared and
  // copied.
  passes_.insert(passes_.begin(), New<ClearPass>("Overdraw Monitor Clear"));
  passes_.push_back(New<CopyPass>("Overdraw Monitor Copy"));
}

void OverdrawMonitorPipelineUsingRenderData_Feature::AddRenderPasses(PipelineRenderer& renderer,
                                                                     RenderingData& /*data*/) {
  for (const Ref<RenderPass>& pass : passes_) renderer.EnqueuePass(pass);
}

}  // namespace RenderDataForPipeline

}  // namespace kr
