/*
 * Sets up two passes for each eligible base camera: one draws offsets into a temporary buffer, the
 * other shifts the picture by them. Create makes the passes once, and AddRenderPasses gives them
 * the camera's buffer and enqueues them. Their events put the offsets after the transparent
 * objects and the shift before post-processing.
 */
#include "rendering/distortion/screen_space_distortion.h"

#include "base/arithmetic.h"
#include "base/members.h"

namespace kr {

std::span<const EmbeddedFile> DistortionShaders();

namespace {

RenderTextureFormat OffsetFormat() {
  // Two channels are enough for a horizontal and a vertical offset; the HDR format serves devices
  // without RGHalf.
  const bool hasTwoHalves = RenderTexture::SupportsFormat(RenderTextureFormat::RGHalf);
  return hasTwoHalves ? RenderTextureFormat::RGHalf : RenderTextureFormat::DefaultHdr;
}

}  // namespace

void ScreenSpaceDistortion::Reflect(MemberTable& members) {
  members.Field<&ScreenSpaceDistortion::applyToSceneView>("_applyToSceneView");
  members.Field<&ScreenSpaceDistortion::distortInPostFx>("_distortInPostFx");
  members.Field<&ScreenSpaceDistortion::tryUseDepthTest>("_tryUseDepthTest");
  members.Field<&ScreenSpaceDistortion::rtScale>("_rtScale");
}

void ScreenSpaceDistortion::Create() {
  Shader::AddLibrary(DistortionShaders());
  const Ref<Shader> shader = Shader::Find("Hidden/Tessaro/Particles/ApplyDistortion");
  // Without the shader no passes are made, which AddRenderPasses recognises by the null
  // applyPass_.
  if (!shader) return;
  offsetsPass_ = New<DistortedUvBufferPass>("DistortedUvBuffer");
  // The pass copies applyToSceneView here, so a later change needs another Create; the other
  // settings are read for each camera.
  applyPass_ = New<ApplyDistortionPass>(applyToSceneView, shader);
}

void ScreenSpaceDistortion::AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) {
  const CameraData& camera = data.cameraData;
  if (!applyPass_ || camera.renderType != CameraRenderType::Base || !data.enableFxDistortion)
    return;

  const bool testsDepth = tryUseDepthTest && camera.requiresDepthTexture;
  // Colour and depth targets must match in size, so testing against the camera's depth rules out
  // scaling. Otherwise 1920 by 1080 at 0.5 gives 960 by 540.
  const float scale = testsDepth ? 1 : rtScale;
  const int width = ToInt(camera.targetDescriptor.width * scale);
  const int height = ToInt(camera.targetDescriptor.height * scale);
  // A tiny target or a scale of zero leaves no texture to allocate.
  if (width < 1 || height < 1) return;

  const Ref<RenderTexture> offsets = RenderTexture::GetTemporary(width, height, 0, OffsetFormat());
  offsetsPass_->Setup(offsets, testsDepth ? renderer.cameraDepthTarget() : RenderTargetId());
  applyPass_->Setup(offsets, distortInPostFx);
  renderer.EnqueuePass(offsetsPass_);
  renderer.EnqueuePass(applyPass_);
  // The pool keeps it, and lends it to no one else, until this camera is done.
  RenderTexture::ReleaseTemporary(offsets);
}

}  // namespace kr
