/*
 * Looks up a renderer's features through the dictionary that the renderer itself keeps.
 */
#include "rendering/objects/scriptable_renderer_extensions.h"

namespace kr {

Ref<ScriptableRendererExtensions::FeaturesByName>
ScriptableRendererExtensions::GetRendererFeaturesDictionary(PipelineRenderer& renderer) {
  return renderer.featuresByName();
}

Ref<RendererFeature> ScriptableRendererExtensions::GetRendererFeatureByName(
    PipelineRenderer& renderer, const String& name) {
  // `Find` yields a pointer into the dictionary, or null for an unknown name, so the reference is
  // copied out before returning.
  const Ref<RendererFeature>* found = renderer.featuresByName()->Find(name);
  return found ? *found : nullptr;
}

}  // namespace kr
