#pragma once

#include "platform/engine/rendering/pipeline/pipeline_asset.h"

namespace kr {

/// Has an overdraw camera drawn by the overdraw renderer. For the length of that camera's drawing
/// the renderer is listed in the pipeline asset that frames are drawn with, as its default; the
/// game's own cameras never see it, and the asset is as authored again once `Restore` has run.
class OverdrawRendererConverter {
 public:
  OverdrawRendererConverter();
  ~OverdrawRendererConverter() { Restore(); }
  OverdrawRendererConverter(const OverdrawRendererConverter&) = delete;
  OverdrawRendererConverter& operator=(const OverdrawRendererConverter&) = delete;

  static bool IsUseForwardRenderPipeline();
  bool IsValid() const { return IsUseForwardRenderPipeline(); }

  void Convert();
  void Restore();

 private:
  Ref<PipelineRenderer> renderer_;
  Ref<PipelineAsset> converted_;
  Array<Ref<PipelineRenderer>> lastRenderers_;
  int lastRendererIndex_ = -1;
};

}  // namespace kr
