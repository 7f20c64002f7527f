#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// The one effect that the pipeline renders: while the keyword "_FX_DISTORTION" is on, it shifts
/// the picture by the offsets in "_ScreenSpaceUvTexture".
class PostProcessPass : public RenderPass {
 public:
  PostProcessPass() : RenderPass(RenderPassEvent::BeforePostProcessing) {}

  void Execute(RenderContext context, RenderingData& data) override;
};

}  // namespace kr
