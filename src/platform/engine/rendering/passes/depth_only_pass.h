#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// Draws the passes with the tag "DepthOnly" of the culled items in a queue range and on some
/// layers: into the camera's depth, unless a derived pass configures another target.
class DepthOnlyPass : public RenderPass {
 public:
  DepthOnlyPass(RenderPassEvent event, RenderQueueRange queues, int layerMask)
      : RenderPass(event), filtering_{queues, layerMask} {}

  void Execute(RenderContext context, RenderingData& data) override {
    const ShaderTagId tag = ShaderTagId::Named("DepthOnly");
    context.DrawRenderers(data.cullResults,
                          CreateDrawingSettings({&tag, 1}, data, data.cameraData.opaqueSorting),
                          filtering_);
  }

 private:
  FilteringSettings filtering_;
};

}  // namespace kr
