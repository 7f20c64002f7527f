#include "rendering/overdraw/overdraw_renderer_converter.h"

#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/services/log.h"
#include "rendering/objects/scriptable_renderer_extensions.h"
#include "rendering/overdraw/overdraw_renderer_feature.h"

namespace kr {

namespace {

using Feature = RenderDataForPipeline::OverdrawMonitorPipelineUsingRenderData_Feature;

int AddOverdrawRenderer(PipelineAsset& asset) {
  // Otherwise the new one could land on the default index and draw the game's own cameras.
  if (!asset.renderers || asset.defaultRendererIndex >= asset.renderers.length()) {
    asset.defaultRendererIndex = asset.AddRenderer(asset.defaultRenderer());
  }

  const Ref<PipelineRenderer> renderer = New<PipelineRenderer>();
  renderer->opaqueLayerMask = renderer->transparentLayerMask = 0;
  renderer->AddFeature(New<Feature>());
  return asset.AddRenderer(renderer);
}

}  // namespace

OverdrawRendererConverter::OverdrawRendererConverter() {
  if (!IsValid()) Log::Error("overdraw monitor pipeline renderer init failed");
}

bool OverdrawRendererConverter::IsUseForwardRenderPipeline() {
  return QualitySettings::pipeline() != nullptr;
}

void OverdrawRendererConverter::Convert() {
  const int index = GetOverdrawRendererIndexInAsset();
  if (index < 0 || converted_) return;
  converted_ = QualitySettings::pipeline();
  lastRendererIndex_ = std::exchange(converted_->defaultRendererIndex, index);
}

void OverdrawRendererConverter::Restore() {
  if (converted_) converted_->defaultRendererIndex = lastRendererIndex_;
  converted_ = nullptr;
}

int OverdrawRendererConverter::GetOverdrawRendererIndexInAsset() {
  if (!IsUseForwardRenderPipeline()) return -1;
  const Ref<PipelineAsset> asset = QualitySettings::pipeline();
  for (int i = 0; asset->renderers && i < asset->renderers.length(); ++i) {
    const Ref<PipelineRenderer> renderer = asset->renderers[i];
    if (renderer && ScriptableRendererExtensions::GetRendererFeature<Feature>(*renderer)) return i;
  }
  return AddOverdrawRenderer(*asset);
}

}  // namespace kr
