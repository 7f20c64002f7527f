/*
 * Extends the stock pass by one more filter, handed in at construction.
 */
#pragma once

#include "platform/engine/rendering/passes/render_objects_pass.h"

namespace kr {

/// The pipeline's render-objects pass with a filter on rendering layers.
class CustomRenderObjectsPass : public RenderObjectsPass {
 public:
  CustomRenderObjectsPass(String profilerTag, RenderPassEvent event,
                          const Array<String>& shaderTags, RenderQueueType renderQueueType,
                          int layerMask, uint32_t renderingLayerMask,
                          Ref<CameraOverride> cameraSettings)
      : RenderObjectsPass(std::move(profilerTag), event, shaderTags, renderQueueType, layerMask,
                          std::move(cameraSettings)) {
    // The base constructor takes no rendering layer mask, so it is written into the filter that
    // the base has already set up.
    filtering.renderingLayerMask = renderingLayerMask;
  }
};

}  // namespace kr
