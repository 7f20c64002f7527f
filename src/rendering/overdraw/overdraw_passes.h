#pragma once

#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// A step that turns a camera's view into a count of shaded fragments, before its opaque items.
class OverdrawStep : public RenderPass {
 public:
  explicit OverdrawStep(String profilerTag)
      : RenderPass(RenderPassEvent::AfterPrepasses), profilerTag_(std::move(profilerTag)) {}

 protected:
  /// Binds the camera's targets and clears them. Nothing without per-camera data.
  void ClearTargets(RenderContext context, const CameraData& camera) const;
  /// Nothing for no output.
  void CopyColor(RenderContext context, const CameraData& camera, RenderTargetId output) const;

  void Submit(RenderContext context, FunctionRef<void(CommandBuffer&)> record) const;

 private:
  String profilerTag_;
};

/// Starts the count at zero.
class BeginPass : public OverdrawStep {
 public:
  using OverdrawStep::OverdrawStep;
  void Execute(RenderContext context, RenderingData& data) override {
    ClearTargets(context, data.cameraData);
  }
};

/// Draws the items of a range of queues with a shader that counts.
class OverdrawPass : public OverdrawStep {
 public:
  OverdrawPass(String profilerTag, RenderQueueRange range, const Ref<Shader>& shader,
               bool isOpaque);

  /// The opaque and the transparent one; none, and an error, if a shader is missing.
  static std::vector<Ref<RenderPass>> MakeBoth();

  void Execute(RenderContext context, RenderingData& data) override;

 private:
  FilteringSettings filtering_;
  bool isOpaque_;
  Ref<Material> material_;
};

/// Copies the count into its output target.
class EndPass : public OverdrawStep {
 public:
  using OverdrawStep::OverdrawStep;

  /// Only stored.
  void setRenderTarget(RenderTargetId target) { renderTarget_ = target; }
  void setOutputTarget(RenderTargetId target) { outputTarget_ = target; }
  void Execute(RenderContext context, RenderingData& data) override;

 private:
  RenderTargetId renderTarget_;
  RenderTargetId outputTarget_;
};

/// The passes of the dedicated overdraw renderer.
namespace RenderDataForPipeline {

using kr::OverdrawPass;

/// Starts the count at zero, also for a scene view.
class ClearPass : public OverdrawStep {
 public:
  using OverdrawStep::OverdrawStep;
  void Execute(RenderContext context, RenderingData& data) override;
};

/// Copies the count into the one output target that all copy passes share.
class CopyPass : public OverdrawStep {
 public:
  using OverdrawStep::OverdrawStep;

  static void SetOutputTarget(RenderTargetId target);
  static void ClearOutputTarget() { SetOutputTarget({}); }
  void Execute(RenderContext context, RenderingData& data) override;
};

}  // namespace RenderDataForPipeline

}  // namespace kr
