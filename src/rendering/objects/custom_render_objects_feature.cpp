/*
 * Builds one pass from the settings in `Create` and queues that same pass for each camera whose
 * type the settings accept.
 */
#include "rendering/objects/custom_render_objects_feature.h"

#include "base/members.h"

namespace kr {

void CustomRenderObjectsFeature::Reflect(MemberTable& members) {
  members.Field<&CustomRenderObjectsFeature::settings>("settings");
}

void CustomRenderObjectsFeature::Create() {
  renderObjectsPass_ = settings->CreateRenderObjectsPass();
}

// The camera types are read anew on each call, whereas the pass keeps what `Create` gave it.
void CustomRenderObjectsFeature::AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) {
  if (settings->AppliesTo(data.cameraData)) renderer.EnqueuePass(renderObjectsPass_);
}

}  // namespace kr
