#pragma once

#include "platform/engine/rendering/passes/render_objects_feature.h"
#include "rendering/water/water_color_pass.h"

namespace kr {

/// Gives base cameras the water's pass, and decides for each whether depth is read without a copy.
class WaterRendererFeature : public Extends<WaterRendererFeature, RenderObjectsFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.WaterRendererFeature", Module::Rendering);
  static void Reflect(MemberTable& members);
  static constexpr const char* kWaterColorTextureName = "_WaterColorTexture";

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  /// A change also moves the pass to just before the renderers of that queue.
  RenderQueueType renderQueueType() const { return renderQueueType_; }
  void setRenderQueueType(RenderQueueType type);

  bool smallColorRTBlit = true;
  float destinationScale = 0.5f;
  bool readDepthInsteadOfCopy = true;

 private:
  Ref<WaterColorPass> waterColorPass_;
  RenderQueueType renderQueueType_ = RenderQueueType::Opaque;
};

}  // namespace kr
