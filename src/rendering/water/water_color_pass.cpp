/*
 * Draws the water at a chosen scale and leaves the result as a global texture, with a keyword that
 * tells later shaders to sample it. Setup has to come before Configure, which sizes the target by
 * the scale. Execute then draws and publishes, and FrameCleanup switches the lasting keywords off
 * and hands the texture back.
 */
#include "rendering/water/water_color_pass.h"

#include <algorithm>

#include "platform/engine/rendering/materials/shader.h"

namespace kr {

void WaterColorPass::Setup(float scale, bool enableSceneDepth, bool readDepthInsteadOfCopy,
                           bool isHdrEnabled) {
  scale_ = scale;
  enableSceneDepth_ = enableSceneDepth;
  readDepthInsteadOfCopy_ = readDepthInsteadOfCopy;
  isHdrEnabled_ = isHdrEnabled;
}

void WaterColorPass::Configure(CommandBuffer&, const RenderTextureDescriptor& cameraTarget) {
  if (!smallColorRTBlit) return;
  const bool isHalf = isHdrEnabled_ && RenderTexture::SupportsFormat(RenderTextureFormat::RGBAHalf);
  ConfigureTarget(destination_.Take(
      waterColorTextureName, Scaled(cameraTarget.width), Scaled(cameraTarget.height),
      isHalf ? RenderTextureFormat::RGBAHalf : RenderTextureFormat::RGBA8));
  ConfigureClear(ClearFlag::All, Color::clear());
}

void WaterColorPass::Execute(RenderContext context, RenderingData& data) {
  // Set before the early return, because it has to reach shaders even when this pass draws
  // nothing.
  Shader::SetKeyword(kSceneDepthOff, !enableSceneDepth_);
  if (!smallColorRTBlit) return;

  Shader::SetKeyword(kReadDepthInsteadOfCopy, readDepthInsteadOfCopy_);
  // On for a scale of 0.5 or less, with a small tolerance for rounding; 0.75 leaves it off.
  Shader::SetKeyword(kResolveDepthForSmallRT, scale_ - 0.5f < 0.00001f);
  Shader::EnableKeyword(kSmallWaterRT);
  RenderObjectsPass::Execute(context, data);

  Shader::globals().SetTexture(waterColorTextureName, destination_.get());
  // These two apply only to the draw above, while the other keywords last until FrameCleanup.
  Shader::DisableKeyword(kReadDepthInsteadOfCopy);
  Shader::DisableKeyword(kResolveDepthForSmallRT);
  Shader::EnableKeyword(kSampleWaterColorTexture);
}

void WaterColorPass::FrameCleanup(CommandBuffer& commands) {
  for (const char* keyword : {kSampleWaterColorTexture, kSmallWaterRT, kSceneDepthOff}) {
    commands.SetKeyword(keyword, false);
  }
  destination_.HandBack();
}

int WaterColorPass::Scaled(int pixels) const {
  // A width of 1920 at a scale of 0.5 gives 960. The floor of 2 keeps a small scale from rounding
  // a side to 0.
  return std::max(2, Math::RoundToInt(scale_ * pixels));
}

}  // namespace kr
