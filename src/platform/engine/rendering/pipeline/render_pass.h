#pragma once

#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/pipeline/rendering_data.h"

namespace kr {

/// Where in a camera's drawing a pass runs. Any number between these will do.
enum class RenderPassEvent {
  BeforeRendering = 0,
  BeforeShadows = 50,
  AfterShadows = 100,
  BeforePrepasses = 150,
  AfterPrepasses = 200,
  BeforeOpaques = 250,
  AfterOpaques = 300,
  BeforeSkybox = 350,
  AfterSkybox = 400,
  BeforeTransparents = 450,
  AfterTransparents = 500,
  BeforePostProcessing = 550,
  AfterPostProcessing = 600,
  AfterRendering = 1000,
};
constexpr TypeDecl DeclareType(RenderPassEvent) {
  return DeclareEnum("Engine.Rendering.RenderPassEvent", Module::Engine, 1000);
}

enum class ClearFlag { None, Color, Depth, All };

/// A step in the drawing of a camera. For each camera that it is enqueued for it is configured,
/// executed on its target, and cleaned up after all other passes. What it throws is logged.
class RenderPass : public Object {
 public:
  explicit RenderPass(RenderPassEvent event = RenderPassEvent::AfterOpaques)
      : renderPassEvent(event) {}

  /// The commands run before the pass's target is bound.
  virtual void Configure(CommandBuffer& /*commands*/,
                         const RenderTextureDescriptor& /*cameraTarget*/) {}
  virtual void Execute(RenderContext context, RenderingData& data) = 0;
  virtual void FrameCleanup(CommandBuffer& /*commands*/) {}
  /// After `FrameCleanup`, if the camera was the last of its stack.
  virtual void OnFinishCameraStack(CommandBuffer& /*commands*/) {}

  static DrawingSettings CreateDrawingSettings(std::span<const ShaderTagId> tags,
                                               const RenderingData& data, SortingCriteria sorting);

  RenderPassEvent renderPassEvent;

 protected:
  /// For `Configure`. Unless it calls these, the pass draws into the camera's targets, uncleared.
  void ConfigureTarget(RenderTargetId color, RenderTargetId depth = {}) {
    setup_.target = {color, depth};
  }
  void ConfigureClear(ClearFlag clear, Color color) { setup_ = {setup_.target, clear, color}; }

 private:
  friend class PipelineRenderer;

  struct Setup {
    RenderTargetBinding target;
    ClearFlag clear = ClearFlag::None;
    Color clearColor;
  };

  void Run(RenderContext context, RenderingData& data, const RenderTargetBinding& cameraTargets);

  Setup setup_;
};

}  // namespace kr
