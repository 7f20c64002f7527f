#include "rendering/overdraw/overdraw_renderer_converter.h"

#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/services/log.h"
#include "rendering/overdraw/overdraw_renderer_feature.h"

namespace kr {

namespace {

/// Draws nothing of its own: its feature's passes count every visible renderer.
Ref<PipelineRenderer> MakeOverdrawRenderer() {
  const Ref<PipelineRenderer> renderer = New<PipelineRenderer>();
  renderer->opaqueLayerMask = renderer->transparentLayerMask = 0;
  renderer->AddFeature(
      New<RenderDataForPipeline::OverdrawMonitorPipelineUsingRenderData_Feature>());
  return renderer;
}

}  // namespace

OverdrawRendererConverter::OverdrawRendererConverter() : renderer_(MakeOverdrawRenderer()) {
  if (!IsValid()) Log::Error("overdraw monitor pipeline renderer init failed");
}

bool OverdrawRendererConverter::IsUseForwardRenderPipeline() {
  return QualitySettings::activePipeline() != nullptr;
}

void OverdrawRendererConverter::Convert() {
  if (converted_ || !IsValid()) return;
  converted_ = QualitySettings::activePipeline();
  lastRenderers_ = converted_->renderers;
  lastRendererIndex_ = converted_->defaultRendererIndex;
  // Adding makes a new list, so the authored one is kept as it was.
  converted_->defaultRendererIndex = converted_->AddRenderer(renderer_);
}

void OverdrawRendererConverter::Restore() {
  if (!converted_) return;
  converted_->renderers = std::exchange(lastRenderers_, nullptr);
  converted_->defaultRendererIndex = lastRendererIndex_;
  converted_ = nullptr;
}

}  // namespace kr
