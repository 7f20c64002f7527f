#pragma once

#include "platform/engine/rendering/pipeline/pipeline_renderer.h"

namespace kr {

/// Finds and switches the features of a renderer.
struct ScriptableRendererExtensions {
  using FeaturesByName = PipelineRenderer::FeaturesByName;

  /// The renderer's own list, which may hold nulls.
  static ListRef<Ref<RendererFeature>> GetRendererFeaturesList(PipelineRenderer& renderer) {
    return renderer.features();
  }
  /// Of two features with one name it holds the later. The renderer keeps it, so that lookups by
  /// name share it until the renderer's features change: a caller must not change it.
  static Ref<FeaturesByName> GetRendererFeaturesDictionary(PipelineRenderer& renderer);
  static Ref<RendererFeature> GetRendererFeatureByName(PipelineRenderer& renderer,
                                                       const String& name);

  /// The first that is a `T`, or null.
  template <class T>
  static Ref<T> GetRendererFeature(PipelineRenderer& renderer) {
    for (const Ref<RendererFeature>& feature : renderer.features()) {
      if (const Ref<T> match = Cast<T>(feature)) return match;
    }
    return nullptr;
  }

  /// Switches each that is a `T`.
  template <class T>
  static void ActiveRendererFeature(PipelineRenderer& renderer, bool enabled) {
    for (const Ref<RendererFeature>& feature : renderer.features()) {
      if (Cast<T>(feature)) feature->SetActive(enabled);
    }
  }
};

}  // namespace kr
