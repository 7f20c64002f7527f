#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// Draws the effects of the enabled volumes into the camera's picture once the scene is in it:
/// tilt-shift, bloom, grayscale and vignette, in that order, the tilt-shift last when it is
/// deferred. While the keyword "_FX_DISTORTION" is on, it first shifts the picture by the offsets
/// in "_ScreenSpaceUvTexture". A camera gets this pass while its post-processing is on.
///
/// In a stack of cameras the effects run once, in the last camera's drawing, over what all of them
/// drew. The cameras before it do only the distortion, which is of their own view and whose
/// offsets last only until their own clean-up.
class PostProcessPass : public RenderPass {
 public:
  /// Without `distorts`, it leaves the distortion out, for a stack that is ended after its last
  /// camera's clean-up.
  explicit PostProcessPass(bool endsStack = true, bool distorts = true)
      : RenderPass(RenderPassEvent::BeforePostProcessing),
        endsStack_(endsStack),
        distorts_(distorts) {}

  void Execute(RenderContext context, RenderingData& data) override;

 private:
  bool endsStack_;
  bool distorts_;
};

}  // namespace kr
