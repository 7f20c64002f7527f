#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// Publishes the picture of the opaque items as "_CameraOpaqueTexture".
class CopyColorPass : public RenderPass {
 public:
  CopyColorPass() : RenderPass(RenderPassEvent::AfterSkybox) {}

  void Execute(RenderContext context, RenderingData& data) override;
};

}  // namespace kr
