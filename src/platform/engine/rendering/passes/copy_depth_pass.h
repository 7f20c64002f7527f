#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// Publishes the depth of the opaque items as "_CameraDepthTexture".
class CopyDepthPass : public RenderPass {
 public:
  CopyDepthPass() : RenderPass(RenderPassEvent::AfterOpaques) {}

  /// While on, the camera's own depth is published instead of a copy, which saves the copy but
  /// lets shaders see what is drawn later too.
  static bool customReadDepth();
  static void setCustomReadDepth(bool on);

  void Execute(RenderContext context, RenderingData& data) override;
};

}  // namespace kr
