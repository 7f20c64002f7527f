#pragma once

#include "platform/engine/rendering/pipeline/pipeline_asset.h"

namespace kr {

/// Makes the overdraw renderer the pipeline asset's default while an overdraw camera is drawn. An
/// asset gets that renderer when it is first needed, so measuring follows the quality level.
class OverdrawRendererConverter {
 public:
  OverdrawRendererConverter();

  static bool IsUseForwardRenderPipeline();
  bool IsValid() const { return GetOverdrawRendererIndexInAsset() >= 0; }

  void Convert();
  void Restore();

 private:
  /// -1 without a pipeline asset.
  static int GetOverdrawRendererIndexInAsset();

  Ref<PipelineAsset> converted_;
  int lastRendererIndex_ = -1;
};

}  // namespace kr
