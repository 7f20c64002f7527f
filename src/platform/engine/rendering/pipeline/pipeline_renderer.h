#pragma once

#include <span>
#include <vector>

#include "base/dictionary.h"
#include "platform/engine/rendering/pipeline/renderer_feature.h"

namespace kr {

/// Draws a camera: its features' passes and its own (opaque items, the depth and opaque textures,
/// transparent items, post-processing), in the order of their events. Of those with one event,
/// the first to be enqueued runs first, and its own run last.
class PipelineRenderer : public Extends<PipelineRenderer, DataAsset> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.PipelineRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The list itself, with every feature in it created. Content may leave nulls in it.
  const ListRef<Ref<RendererFeature>>& features();
  void AddFeature(const Ref<RendererFeature>& feature);

  using FeaturesByName = Dictionary<String, Ref<RendererFeature>>;
  /// Its present features by name, of two with one name the later. Made when first asked for, and
  /// kept until the list changes or one of its features is renamed or destroyed. Callers may keep
  /// it, and must not change it.
  const Ref<FeaturesByName>& featuresByName();

  /// For the next camera that this renderer draws.
  void EnqueuePass(const Ref<RenderPass>& pass);

  /// Both are `RenderTargetKind::CameraTarget` unless the camera draws into textures of its own.
  RenderTargetId cameraColorTarget() const { return cameraTargets_.color; }
  RenderTargetId cameraDepthTarget() const { return cameraTargets_.depth; }

  /// For the render loop. Returns the passes that are still to hear the end of the stack: none
  /// when this camera ends it.
  std::vector<Ref<RenderPass>> Render(RenderContext context, RenderingData& data,
                                      const RenderTargetBinding& targets, bool endsStack);
  /// Ends a stack whose later cameras all dropped out after `data`'s camera drew without ending
  /// it: the stack's effects go over the picture, and `passes`, that camera's, hear the end.
  void FinishStack(RenderContext context, RenderingData& data, const RenderTargetBinding& targets,
                   std::span<const Ref<RenderPass>> passes);

  // The layers that its own passes draw.
  int opaqueLayerMask = -1;
  int transparentLayerMask = -1;

 protected:
  void DropReferences() override;

 private:
  /// `featuresByName`, with what it was made from.
  struct FeatureNames {
    Ref<FeaturesByName> byName;
    ListRef<Ref<RendererFeature>> list;
    uint64_t listVersion = 0;
    uint64_t renames = 0;
    int present = 0;
  };

  bool FeatureNamesHold() const;
  void EnqueueFeaturePasses(RenderingData& data);
  void EnqueueOwnPasses(const CameraData& camera, bool endsStack);

  ListRef<Ref<RendererFeature>> features_ = New<List<Ref<RendererFeature>>>();
  std::vector<Ref<RenderPass>> queue_;
  FeatureNames featureNames_;
  RenderTargetBinding cameraTargets_ = {RenderTargetKind::CameraTarget,
                                        RenderTargetKind::CameraTarget};
};

}  // namespace kr
