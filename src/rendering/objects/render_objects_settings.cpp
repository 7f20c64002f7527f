/*
 * Registers the authored fields by name and turns them into the state of a pass. When a pass is
 * created, `SettleEvent` fixes its place in the frame for the constructor, and `ApplyOverridesTo`
 * then sets what the constructor doesn't take.
 */
#include "rendering/objects/render_objects_settings.h"

#include <algorithm>

#include "base/members.h"

namespace kr {

void FilterSettings::Reflect(MemberTable& members) {
  members.Field<&FilterSettings::renderQueueType>("RenderQueueType");
  members.Field<&FilterSettings::layerMask>("LayerMask");
  members.Field<&FilterSettings::passNames>("PassNames");
  members.Field<&FilterSettings::renderingLayerMask>("RenderingLayerMask");
}

void RenderObjectsSettings::Reflect(MemberTable& members) {
  members.Field<&RenderObjectsSettings::passTag>("passTag");
  members.Field<&RenderObjectsSettings::cameraType>("cameraType");
  members.Field<&RenderObjectsSettings::event>("Event");
  members.Field<&RenderObjectsSettings::eventOffset>("eventOffset");
  members.Field<&RenderObjectsSettings::filterSettings>("filterSettings");
  members.Field<&RenderObjectsSettings::overrideMaterial>("overrideMaterial");
  members.Field<&RenderObjectsSettings::overrideMaterialPassIndex>("overrideMaterialPassIndex");
  members.Field<&RenderObjectsSettings::overrideDepthState>("overrideDepthState");
  members.Field<&RenderObjectsSettings::depthCompareFunction>("depthCompareFunction");
  members.Field<&RenderObjectsSettings::enableWrite>("enableWrite");
  members.Field<&RenderObjectsSettings::stencilSettings>("stencilSettings");
  members.Field<&RenderObjectsSettings::cameraSettings>("cameraSettings");
}

// Each bit of the camera's type must be in the mask: a mask of 5 accepts type 4, since 5 & 4 = 4,
// but not type 2, since 5 & 2 = 0. The default mask of -1 has all bits set.
bool RenderObjectsSettings::AppliesTo(const CameraData& camera) const {
  const int wanted = static_cast<int>(camera.cameraType);
  return (static_cast<int>(cameraType) & wanted) == wanted;
}

// The raised event is stored but the offset isn't, so that repeated calls give the same result
// instead of adding the offset again.
RenderPassEvent RenderObjectsSettings::SettleEvent() {
  event = std::max(event, RenderPassEvent::BeforePrepasses);
  return RenderPassEvent(static_cast<int>(event) + static_cast<int>(eventOffset));
}

void RenderObjectsSettings::ApplyOverridesTo(RenderObjectsPass& pass) const {
  // Without the flag, the pass keeps the depth state it was constructed with.
  if (overrideDepthState) pass.SetDepthState(enableWrite, depthCompareFunction);
  if (stencilSettings) stencilSettings->ApplyTo(pass);
  pass.overrideMaterial = overrideMaterial;
  pass.overrideMaterialPassIndex = overrideMaterialPassIndex;
}

}  // namespace kr
