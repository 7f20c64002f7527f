/*
 * Applies the offset buffer to the camera's picture in one of two ways. Setup chooses the way for
 * the frame, Execute publishes the offsets and either turns on a keyword for the post-processing
 * or redraws the picture itself, and FrameCleanup turns the keyword off.
 */
#include "rendering/distortion/apply_distortion_pass.h"

#include "platform/engine/rendering/pipeline/pipeline_renderer.h"

namespace kr {

namespace {

constexpr const char* kDistortionKeyword = "_FX_DISTORTION";

}  // namespace

ApplyDistortionPass::ApplyDistortionPass(bool applyToSceneView, const Ref<Shader>& shader)
    : RenderPass(RenderPassEvent::BeforePostProcessing),
      applyToSceneView_(applyToSceneView),
      material_(New<Material>(shader)) {}

void ApplyDistortionPass::Setup(RenderTargetId offsets, bool distortInPostFx) {
  offsets_ = offsets;
  distortInPostFx_ = distortInPostFx;
}

void ApplyDistortionPass::Execute(RenderContext, RenderingData& data) {
  if (data.cameraData.cameraType == CameraType::SceneView && !applyToSceneView_) return;
  CommandBuffer commands("ApplyDistortionPass");
  // Needed in both modes, as the shader that shifts the picture finds the offsets under this
  // global name.
  commands.SetGlobalTexture("_ScreenSpaceUvTexture", offsets_);
  if (distortInPostFx_) {
    commands.SetKeyword(kDistortionKeyword, true);
  } else if (material_) {
    RecordDistortion(commands, data.cameraData);
  }
  commands.Execute();
}

void ApplyDistortionPass::FrameCleanup(CommandBuffer& commands) {
  // The keyword is global and would otherwise stay on for cameras drawn later.
  commands.SetKeyword(kDistortionKeyword, false);
}

void ApplyDistortionPass::RecordDistortion(CommandBuffer& commands,
                                           const CameraData& camera) const {
  const PropertyId scratch = "_TempRT";
  const RenderTargetId picture = camera.renderer->cameraColorTarget();
  RenderTextureDescriptor descriptor = camera.targetDescriptor;
  // Only colour is copied, so the scratch texture needs no depth.
  descriptor.depthBits = 0;

  commands.GetTemporaryTexture(scratch, descriptor);
  // A draw cannot reliably read the texture it writes to, so the shifted picture goes to the
  // scratch texture and is then copied back.
  commands.Blit(picture, RenderTargetId::Named(scratch), material_, 0);
  commands.Blit(RenderTargetId::Named(scratch), picture);
  commands.ReleaseTemporaryTexture(scratch);
}

}  // namespace kr
