#include "platform/engine/rendering/pipeline/per_camera_data.h"

#include "base/members.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"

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
}

Ref<PipelineRenderer> PerCameraData::renderer() const {
  return QualitySettings::activePipeline()->GetRenderer(rendererIndex);
}

}  // namespace kr
