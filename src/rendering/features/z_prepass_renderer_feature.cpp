/*
 * Builds and queues the three passes of a depth-first drawing scheme. Create forces the settings
 * that depend on each other and then makes the passes from them. For a given camera, each setting
 * decides by itself whether its pass is queued.
 */
#include "rendering/features/z_prepass_renderer_feature.h"

#include "base/members.h"

namespace kr {

void ZPrepassRendererFeature::Reflect(MemberTable& members) {
  members.Field<&ZPrepassRendererFeature::zPrepassSettingEditor>("zPrepassSettingEditor");
  members.Field<&ZPrepassRendererFeature::zPrepassSetting>("zPrepassSetting");
  members.Field<&ZPrepassRendererFeature::renderObjectsSetting>("renderObjectsSetting");
}

void ZPrepassRendererFeature::Create() {
  // Comes first so that the passes are made from the forced values, whatever was stored in the
  // settings.
  ForceSettings();
  editorPrepass_ = zPrepassSettingEditor->CreateRenderObjectsPass("ZPrepassSettingEditor");
  prepass_ = zPrepassSetting->CreateRenderObjectsPass("ZPrepassSetting");
  colorPass_ = renderObjectsSetting->CreateRenderObjectsPass("RenderObjectsSetting");
}

void ZPrepassRendererFeature::AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) {
  if (zPrepassSettingEditor->AppliesTo(data.cameraData)) renderer.EnqueuePass(editorPrepass_);
  if (zPrepassSetting->AppliesTo(data.cameraData)) renderer.EnqueuePass(prepass_);
  if (renderObjectsSetting->AppliesTo(data.cameraData)) renderer.EnqueuePass(colorPass_);
}

void ZPrepassRendererFeature::ForceSettings() {
  zPrepassSettingEditor->cameraType =
      CameraType(static_cast<int>(CameraType::SceneView) | static_cast<int>(CameraType::Preview));
  zPrepassSettingEditor->event = RenderPassEvent::BeforePrepasses;
  zPrepassSettingEditor->eventOffset = 1;
  for (const auto& prepass : {zPrepassSettingEditor, zPrepassSetting}) {
    prepass->filterSettings->passNames = Array<String>::Of({"DepthOnly"});
  }
  // The prepass has already written the depth, so the colour pass need not write it again. Equal
  // then admits the surface whose depth is stored; a strict less-than test would reject that very
  // surface.
  renderObjectsSetting->overrideDepthState = true;
  renderObjectsSetting->enableWrite = false;
  renderObjectsSetting->depthCompareFunction = CompareFunction::Equal;
}

}  // namespace kr
