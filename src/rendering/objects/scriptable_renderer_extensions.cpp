#include "rendering/objects/scriptable_renderer_extensions.h"

#include "rendering/util/present_items.h"

namespace kr {

Ref<ScriptableRendererExtensions::FeaturesByName>
ScriptableRendererExtensions::GetRendererFeaturesDictionary(PipelineRenderer& renderer) {
  const auto byName = New<FeaturesByName>();
  for (const auto& feature : PresentItems(renderer.features())) {
    byName->Set(feature->name(), feature);
  }
  return byName;
}

Ref<RendererFeature> ScriptableRendererExtensions::GetRendererFeatureByName(
    PipelineRenderer& renderer, const String& name) {
  const Ref<FeaturesByName> byName = GetRendererFeaturesDictionary(renderer);
  const Ref<RendererFeature>* found = byName->Find(name);
  return found ? *found : nullptr;
}

}  // namespace kr
