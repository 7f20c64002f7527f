#pragma once

#include "platform/engine/rendering/pipeline/pipeline_renderer.h"

namespace kr {

/// The pipeline's settings for one quality level, and its renderers. Every field can be reached
/// by its name.
class PipelineAsset : public Extends<PipelineAsset, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.PipelineAsset", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Never null: an index without a renderer gives the default one, and that a plain one.
  Ref<PipelineRenderer> GetRenderer(int index);
  Ref<PipelineRenderer> defaultRenderer() { return GetRenderer(-1); }
  /// Returns its index.
  int AddRenderer(const Ref<PipelineRenderer>& renderer);

  /// How wide a base camera draws a picture that is `width` pixels wide on the screen.
  int RenderWidthFor(int width) const;

  Array<Ref<PipelineRenderer>> renderers =
      Array<Ref<PipelineRenderer>>::Of({New<PipelineRenderer>()});
  int defaultRendererIndex = 0;
  bool requiresDepthTexture = false;
  bool requiresOpaqueTexture = false;
  bool supportsPostProcessing = true;
  bool supportsHdr = false;
  float renderScale = 1;
  int minRenderResolution = 1;
  int maxRenderResolution = kMaxTextureSize;

 private:
  Ref<PipelineRenderer> plainRenderer_;
};

}  // namespace kr
