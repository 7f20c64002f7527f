/*
 * Renders projectors into a target whose name, format and scale come from the feature, then
 * publishes the result and its tuning values as shader globals. The pass keeps no copy of the
 * settings but reads them through a reference to the feature. Create makes that link, so it has to
 * run before the pass is queued.
 */
#include "rendering/features/screen_space_projector_feature.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/members.h"

namespace kr {

void ScreenSpaceProjectorPass::Configure(CommandBuffer&,
                                         const RenderTextureDescriptor& cameraTarget) {
  // The feature owns the pass, so a strong reference back would form a cycle. The feature has to
  // be alive here, since its fields are read right away.
  const Ref<ScreenSpaceProjectorFeature> feature = feature_.Lock();
  // At a scale of 0.5, 1080 pixels become 540, while 6 would become 3 and are raised to 4.
  const auto scaled = [&](int pixels) { return std::max(4, ToInt(feature->rtScale * pixels)); };
  ConfigureTarget(texture_.Take(feature->rtName, scaled(cameraTarget.width),
                                scaled(cameraTarget.height), feature->rtFormat));
  ConfigureClear(ClearFlag::Color, Color::gray());
}

void ScreenSpaceProjectorPass::Execute(RenderContext context, RenderingData& data) {
  CustomRenderObjectsPass::Execute(context, data);
  const Ref<ScreenSpaceProjectorFeature> feature = feature_.Lock();
  PropertySheet& globals = Shader::globals();
  globals.SetTexture(feature->rtName, texture_.get());
  globals.SetFloat("_AOProjectorIntensity", feature->intensity);
  // The shader gets the reciprocal: a scale of 2 is sent as 0.5.
  globals.SetFloat("_AOProjectorScreenRange", 1 / feature->sreenRangeScale);
  globals.SetColor("_AOProjectorColor", feature->aoColor);
}

void ScreenSpaceProjectorFeature::Reflect(MemberTable& members) {
  members.Field<&ScreenSpaceProjectorFeature::rtName>("rtName");
  members.Field<&ScreenSpaceProjectorFeature::rtScale>("rtScale");
  members.Field<&ScreenSpaceProjectorFeature::sreenRangeScale>("sreenRangeScale");
  members.Field<&ScreenSpaceProjectorFeature::intensity>("intensity");
  members.Field<&ScreenSpaceProjectorFeature::aoColor>("aoColor");
  members.Field<&ScreenSpaceProjectorFeature::rtFormat>("rtFormat");
}

void ScreenSpaceProjectorFeature::Create() {
  pass_ = settings->CreateRenderObjectsPass<ScreenSpaceProjectorPass>();
  pass_->Setup(this);
}

void ScreenSpaceProjectorFeature::AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) {
  const CameraData& camera = data.cameraData;
  if (camera.renderType == CameraRenderType::Base && settings->AppliesTo(camera)) {
    renderer.EnqueuePass(pass_);
  }
}

}  // namespace kr
