#pragma once

#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// Shifts the camera's picture by a buffer of offsets, or leaves that to the post-processing.
class ApplyDistortionPass : public RenderPass {
 public:
  ApplyDistortionPass(bool applyToSceneView, const Ref<Shader>& shader);

  void Setup(RenderTargetId offsets, bool distortInPostFx);

  void Execute(RenderContext context, RenderingData& data) override;
  void FrameCleanup(CommandBuffer& commands) override;

 private:
  void RecordDistortion(CommandBuffer& commands, const CameraData& camera) const;

  bool applyToSceneView_;
  Ref<Material> material_;
  RenderTargetId offsets_;
  bool distortInPostFx_ = true;
};

}  // namespace kr
