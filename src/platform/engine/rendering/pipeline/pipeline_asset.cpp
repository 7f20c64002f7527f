/*
 * Turns a camera's renderer index into a renderer, and a width on the screen into the width to
 * draw at. Values that don't fit are met by falling back or clamping, so callers need no range
 * checks of their own.
 */
#include "platform/engine/rendering/pipeline/pipeline_asset.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/members.h"

namespace kr {

void PipelineAsset::Reflect(MemberTable& members) {
  members.Field<&PipelineAsset::renderers>("m_RendererDataList");
  members.Field<&PipelineAsset::defaultRendererIndex>("m_DefaultRendererIndex");
  members.Field<&PipelineAsset::requiresDepthTexture>("requiresDepthTexture");
  members.Field<&PipelineAsset::requiresOpaqueTexture>("requiresOpaqueTexture");
  members.Field<&PipelineAsset::supportsPostProcessing>("supportsPostProcessing");
  members.Field<&PipelineAsset::supportsHdr>("supportsHdr");
  members.Field<&PipelineAsset::renderScale>("renderScale");
  members.Field<&PipelineAsset::minRenderResolution>("minRenderResolution");
  members.Field<&PipelineAsset::maxRenderResolution>("maxRenderResolution");
}

Ref<PipelineRenderer> PipelineAsset::GetRenderer(int index) {
  // With the default at 0, index 7 in a list of two fails the bounds test, as does -1, and entry 0
  // is tried next. A null entry is passed over in the same way.
  for (int choice : {index, defaultRendererIndex}) {
    const bool listed = renderers && choice >= 0 && choice < renderers.length();
    if (listed && renderers[choice]) return renderers[choice];
  }
  // Made on first need and then kept, so later fallbacks share one renderer.
  if (!plainRenderer_) plainRenderer_ = New<PipelineRenderer>();
  return plainRenderer_;
}

int PipelineAsset::AddRenderer(const Ref<PipelineRenderer>& renderer) {
  // The new renderer goes last, so indices that cameras already hold keep their meaning.
  std::vector<Ref<PipelineRenderer>> all;
  if (renderers) all = renderers.ToVector();
  all.push_back(renderer);
  renderers = Array<Ref<PipelineRenderer>>::Of(all);
  return renderers.length() - 1;
}

int PipelineAsset::RenderWidthFor(int width) const {
  // The minimum is applied first, so the maximum wins where they conflict: 1920 at a scale of 0.5
  // is 960, a minimum of 1200 raises it to 1200, and a maximum of 1000 brings that down to 1000.
  const int wanted = std::max(ToInt(width * renderScale), minRenderResolution);
  return std::clamp(std::min(wanted, maxRenderResolution), 1, kMaxTextureSize);
}

}  // namespace kr
