/*
 * Sends cloud drawing to a scaled texture and then publishes that texture to global shader state.
 * The feature copies its two values into the pass before queueing it; Configure then picks the
 * target, and Execute draws and publishes.
 */
#include "rendering/features/cloud_renderer_feature.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/members.h"

namespace kr {

void CloudRendererPass::Configure(CommandBuffer&, const RenderTextureDescriptor& cameraTarget) {
  ConfigureTarget(destination_.Take(kCloudColorTexture, Scaled(cameraTarget.width),
                                    Scaled(cameraTarget.height), RenderTextureFormat::RGBA8));
  ConfigureClear(ClearFlag::Color, Color::black());
}

void CloudRendererPass::Execute(RenderContext context, RenderingData& data) {
  RenderObjectsPass::Execute(context, data);
  PropertySheet& globals = Shader::globals();
  globals.SetTexture(kCloudColorTexture, destination_.get());
  globals.SetFloat("_CloudHeight", height_);
  globals.SetFloat("_CloudBlitFlipY", 1);  // The device never flips a projection.
}

int CloudRendererPass::Scaled(int pixels) const {
  // Integer division rounds down to a multiple of 4, and the floor of 4 keeps the size above zero:
  // 0.25 of 1080 gives 270, then 268.
  return std::max(4, ToInt(scale_ * pixels) / 4 * 4);
}

void CloudRendererFeature::Reflect(MemberTable& members) {
  members.Field<&CloudRendererFeature::renderTextureScale>("renderTextureScale");
  members.Field<&CloudRendererFeature::cloudHeight>("cloudHeight");
}

void CloudRendererFeature::Create() {
  cloudColorPass_ = settings->MakePass<CloudRendererPass>();
}

void CloudRendererFeature::AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) {
  if (data.cameraData.renderType != CameraRenderType::Base) return;
  // Copied for every base camera, so a changed field counts without another Create.
  cloudColorPass_->SetupScale(renderTextureScale);
  cloudColorPass_->SetupHeight(cloudHeight);
  renderer.EnqueuePass(cloudColorPass_);
}

}  // namespace kr
