#pragma once

#include <unordered_map>

#include "platform/engine/rendering/pipeline/pipeline_asset.h"

namespace kr {

/// The part of the render panel that tries out resolution limits on the current pipeline asset.
class RenderScaleSection {
 public:
  /// Notes the five levels' values, unless it has already.
  void RefreshRenderTextureScaleSetting();

  /// Nothing for an asset whose values were not noted.
  void Draw(int size);

 private:
  struct ScaleSettingItem {
    void WriteTo(PipelineAsset& asset) const;

    int min;
    int max;
    float scale;
  };

  struct ScaleSetting {
    ScaleSettingItem org;
    ScaleSettingItem now;
  };

  static void DrawSliders(ScaleSettingItem& now, int size);

  std::unordered_map<Ref<PipelineAsset>, ScaleSetting> settings_;
};

}  // namespace kr
