/*
 * Copies an authored lightmap index and scale-offset vector into a renderer. It does so again on
 * each enable, which overwrites values set there in between; without a target nothing happens.
 */
#include "framework/components/lightmaps/renderer_lightmap_param_setter.h"

#include "base/members.h"
#include "platform/engine/rendering/components/renderer.h"

namespace kr {

void RendererLightmapParamSetter::Reflect(MemberTable& members) {
  members.Field<&RendererLightmapParamSetter::targetRenderer>("targetRenderer");
  members.Field<&RendererLightmapParamSetter::lightmapIndex>("lightmapIndex");
  members.Field<&RendererLightmapParamSetter::lightmapParam>("lightmapParam");
}

void RendererLightmapParamSetter::Apply() const {
  if (!targetRenderer) return;
  targetRenderer->lightmapIndex = lightmapIndex;
  targetRenderer->lightmapScaleOffset = lightmapParam;
}

}  // namespace kr
