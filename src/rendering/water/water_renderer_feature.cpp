/*
 * Builds the water pass from the feature's settings and queues it for base cameras. Create copies
 * smallColorRTBlit into the pass, so a change to that flag needs another Create, while the scale
 * and the depth choice are handed over anew for each camera. CopyDepthPass gets the same depth
 * choice as the water pass, so the two agree.
 */
#include "rendering/water/water_renderer_feature.h"

#include "base/members.h"
#include "platform/engine/rendering/passes/copy_depth_pass.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"

namespace kr {

void WaterRendererFeature::Reflect(MemberTable& members) {
  members.Field<&WaterRendererFeature::smallColorRTBlit>("smallColorRTBlit");
  members.Field<&WaterRendererFeature::destinationScale>("destinationScale");
  members.Field<&WaterRendererFeature::readDepthInsteadOfCopy>("readDepthInsteadOfCopy");
  members.Field<&WaterRendererFeature::renderQueueType_>("m_RenderQueueType");
}

void WaterRendererFeature::Create() {
  waterColorPass_ = settings->MakePass<WaterColorPass>();
  waterColorPass_->waterColorTextureName = kWaterColorTextureName;
  waterColorPass_->smallColorRTBlit = smallColorRTBlit;
}

void WaterRendererFeature::AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) {
  const CameraData& camera = data.cameraData;
  if (camera.renderType != CameraRenderType::Base) return;

  const bool hasOwnTarget = renderer.cameraColorTarget().kind != RenderTargetKind::CameraTarget;
  // All three have to hold: the option is on, the renderer draws to something other than
  // CameraTarget, and it is a game camera.
  const bool readsDirectly =
      readDepthInsteadOfCopy && hasOwnTarget && camera.cameraType == CameraType::Game;
  // The setting is not tied to a camera, so false has to be written too, or the choice for the
  // previous camera would carry over.
  CopyDepthPass::setCustomReadDepth(readsDirectly);
  waterColorPass_->Setup(destinationScale, QualitySettings::activePipeline()->requiresDepthTexture,
                         readsDirectly, camera.isHdrEnabled);
  renderer.EnqueuePass(waterColorPass_);
}

void WaterRendererFeature::setRenderQueueType(RenderQueueType type) {
  // The exchange stores the new type and returns the old one, so setting the same type again does
  // not rebuild the pass.
  if (std::exchange(renderQueueType_, type) == type) return;
  settings->renderQueueType = type;
  settings->event = type == RenderQueueType::Transparent ? RenderPassEvent::BeforeTransparents
                                                         : RenderPassEvent::BeforeOpaques;
  // The pass is made from the settings, so both have to be written before this.
  Create();
}

}  // namespace kr
