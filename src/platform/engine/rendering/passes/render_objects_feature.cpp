/*
 * Builds one RenderObjectsPass out of an ObjectPassSettings and enqueues that same pass whenever
 * passes are gathered. Create has to run before AddRenderPasses, since pass_ is null until then.
 * The tag, event, filter, depth and stencil values are copied into the pass, so a later change to
 * them needs another Create; the camera override is shared by reference and is read again at each
 * draw.
 */
#include "platform/engine/rendering/passes/render_objects_feature.h"

#include <algorithm>

#include "base/members.h"

namespace kr {

void StencilOverride::Reflect(MemberTable& members) {
  members.Field<&StencilOverride::overrideStencilState>("overrideStencilState");
  members.Field<&StencilOverride::reference>("reference");
  members.Field<&StencilOverride::compareFunction>("compareFunction");
  members.Field<&StencilOverride::passOperation>("passOperation");
  members.Field<&StencilOverride::failOperation>("failOperation");
  members.Field<&StencilOverride::depthFailOperation>("depthFailOperation");
}

void StencilOverride::ApplyTo(RenderObjectsPass& pass) const {
  if (!overrideStencilState) return;
  pass.SetStencilState(reference, compareFunction, passOperation, failOperation,
                       depthFailOperation);
}

void ObjectPassSettings::Reflect(MemberTable& members) {
  members.Field<&ObjectPassSettings::passTag>("passTag");
  members.Field<&ObjectPassSettings::event>("event");
  members.Field<&ObjectPassSettings::renderQueueType>("renderQueueType");
  members.Field<&ObjectPassSettings::layerMask>("layerMask");
  members.Field<&ObjectPassSettings::passNames>("passNames");
  members.Field<&ObjectPassSettings::overrideMaterial>("overrideMaterial");
  members.Field<&ObjectPassSettings::overrideMaterialPassIndex>("overrideMaterialPassIndex");
  members.Field<&ObjectPassSettings::overrideDepthState>("overrideDepthState");
  members.Field<&ObjectPassSettings::depthCompareFunction>("depthCompareFunction");
  members.Field<&ObjectPassSettings::enableWrite>("enableWrite");
  members.Field<&ObjectPassSettings::stencilOverride>("stencilOverride");
  members.Field<&ObjectPassSettings::cameraOverride>("cameraOverride");
}

// The material and its pass index go over even when the material is null. Depth and stencil each
// need their own switch: with overrideDepthState off, enableWrite and depthCompareFunction have no
// effect.
void ObjectPassSettings::ApplyOverridesTo(RenderObjectsPass& pass) const {
  pass.overrideMaterial = overrideMaterial;
  pass.overrideMaterialPassIndex = overrideMaterialPassIndex;
  if (overrideDepthState) pass.SetDepthState(enableWrite, depthCompareFunction);
  if (stencilOverride) stencilOverride->ApplyTo(pass);
}

void RenderObjectsFeature::Reflect(MemberTable& members) {
  members.Field<&RenderObjectsFeature::settings>("settings");
}

void RenderObjectsFeature::Create() {
  // Must come before MakePass, which copies the event into the pass. The raised value is written
  // back, so the settings object itself changes.
  settings->event = std::max(settings->event, RenderPassEvent::BeforePrepasses);
  pass_ = settings->MakePass<RenderObjectsPass>();
  settings->ApplyOverridesTo(*pass_);
}

void RenderObjectsFeature::AddRenderPasses(PipelineRenderer& renderer, RenderingData&) {
  // The one pass serves all cameras, which works because its Execute changes none of its own
  // members.
  renderer.EnqueuePass(pass_);
}

}  // namespace kr
