#pragma once

#include "platform/engine/rendering/passes/render_objects_pass.h"
#include "rendering/objects/pass_texture.h"

namespace kr {

/// Draws the water into a small texture for later shaders, and tells all of them by keywords how
/// the water is drawn and where depth comes from.
class WaterColorPass : public RenderObjectsPass {
 public:
  static constexpr const char* kSceneDepthOff = "_DEPTH_TEXTURE_OFF";
  static constexpr const char* kReadDepthInsteadOfCopy = "_READ_DEPTH_INSTEAD_OF_COPY";
  static constexpr const char* kResolveDepthForSmallRT = "_RESOLVE_DEPTH_FOR_SMALL_RT";
  static constexpr const char* kSampleWaterColorTexture = "_SAMPLE_WATER_COLOR_TEXTURE";
  static constexpr const char* kSmallWaterRT = "_SMALL_WATER_RT";

  using RenderObjectsPass::RenderObjectsPass;

  void Setup(float scale, bool enableSceneDepth, bool readDepthInsteadOfCopy, bool isHdrEnabled);

  void Configure(CommandBuffer& commands, const RenderTextureDescriptor& cameraTarget) override;
  void Execute(RenderContext context, RenderingData& data) override;
  void FrameCleanup(CommandBuffer& commands) override;

  /// Without it the pass draws nothing, and only says whether there is a depth texture.
  bool smallColorRTBlit = true;
  String waterColorTextureName;

 private:
  int Scaled(int pixels) const;

  float scale_ = 0;
  bool enableSceneDepth_ = true;
  bool readDepthInsteadOfCopy_ = true;
  bool isHdrEnabled_ = true;
  PassTexture destination_;
};

}  // namespace kr
