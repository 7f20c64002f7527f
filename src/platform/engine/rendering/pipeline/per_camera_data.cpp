/*
 * Weighs what one camera asks of the pipeline against the current quality level's asset. The asset
 * is looked up on every call, so the same camera can answer differently once the level or its
 * asset changes. The setters write only the camera's own option, which from then on overrides the
 * asset's setting.
 */
#include "platform/engine/rendering/pipeline/per_camera_data.h"

#include "base/members.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/scene/transform.h"

namespace kr {

void PerCameraData::Reflect(MemberTable& members) {
  members.Field<&PerCameraData::renderType>("renderType");
  members.Field<&PerCameraData::cameraStack>("cameraStack");
  members.Field<&PerCameraData::rendererIndex>("rendererIndex");
  members.Field<&PerCameraData::clearDepth>("m_ClearDepth");
  members.Field<&PerCameraData::depthTextureOption>("depthTextureOption");
  members.Field<&PerCameraData::opaqueTextureOption>("opaqueTextureOption");
  members.Field<&PerCameraData::renderPostProcessing>("renderPostProcessing");
  members.Field<&PerCameraData::renderShadows>("renderShadows");
  members.Field<&PerCameraData::dithering>("dithering");
  members.Field<&PerCameraData::antialiasing>("antialiasing");
  members.Field<&PerCameraData::stopNaN>("stopNaN");
  members.Field<&PerCameraData::volumeLayerMask>("volumeLayerMask");
  members.Field<&PerCameraData::volumeTrigger>("volumeTrigger");
}

Ref<PipelineRenderer> PerCameraData::renderer() const {
  // The index is passed on unchecked: GetRenderer takes -1, or one past the end of the list, as a
  // request for the asset's default.
  return QualitySettings::activePipeline()->GetRenderer(rendererIndex);
}

namespace {

// With the option on or off, the pipeline's value is ignored: Off gives false even where the
// pipeline's setting is true.
bool Decides(CameraOption option, bool pipelineSetting) {
  return option == CameraOption::UsePipelineSetting ? pipelineSetting : option == CameraOption::On;
}

CameraOption OptionFor(bool on) {
  // Never gives UsePipelineSetting: to follow the asset again, the option field itself has to be
  // assigned.
  return on ? CameraOption::On : CameraOption::Off;
}

}  // namespace

bool PerCameraData::requiresDepthTexture() const {
  return Decides(depthTextureOption, QualitySettings::activePipeline()->requiresDepthTexture);
}

void PerCameraData::setRequiresDepthTexture(bool needed) {
  depthTextureOption = OptionFor(needed);
}

bool PerCameraData::requiresColorTexture() const {
  return Decides(opaqueTextureOption, QualitySettings::activePipeline()->requiresOpaqueTexture);
}

void PerCameraData::setRequiresColorTexture(bool needed) {
  opaqueTextureOption = OptionFor(needed);
}

}  // namespace kr
