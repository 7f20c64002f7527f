#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// Draws the effects of the enabled volumes into the camera's picture once the scene is in it:
/// tilt-shift, bloom, grayscale and vignette, in that order, the tilt-shift last when it is
/// deferred. While the keyword "_FX_DISTORTION" is on, it first shifts the picture by the offsets
/// in "_ScreenSpaceUvTexture". A camera gets this pass while its post-processing is on.
class PostProcessPass : public RenderPass {
 public:
  PostProcessPass() : RenderPass(RenderPassEvent::BeforePostProcessing) {}

  void Execute(RenderContext context, RenderingData& data) override;
};

}  // namespace kr
