#pragma once

#include "base/array.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/components/camera.h"

namespace kr {

/// What the pipeline announces. The frame's two are raised every frame, with or without cameras;
/// a camera's two also when it is drawn by hand.
struct PipelineEvents {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Engine.Rendering.PipelineManager", Module::Engine);

  using FrameEvent = Action<RenderContext, Array<Ref<Camera>>>;
  using CameraEvent = Action<RenderContext, Ref<Camera>>;

  static FrameEvent& beginFrameRendering();
  /// Before the camera's settings are read, so a listener may still change them.
  static CameraEvent& beginCameraRendering();
  /// When the picture is in the camera's target: straight after an overlay camera's own drawing,
  /// and after the whole stack, effects and all, for the base camera.
  static CameraEvent& endCameraRendering();
  /// After the cameras, before the screen overlay.
  static FrameEvent& endFrameRendering();
};

/// Lets a recorder copy a camera's finished picture: that of its whole stack, once the stack is
/// drawn and post-processed.
struct CameraCapture {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Engine.Rendering.CameraCapture", Module::Engine);

  /// Gets the picture, and a buffer that is executed when all actions have recorded into it.
  using CaptureAction = Action<RenderTargetId, Ref<CommandBuffer>>;

  static void AddCaptureAction(const Ref<Camera>& camera, const CaptureAction& action);
  static void RemoveCaptureAction(const Ref<Camera>& camera, const CaptureAction& action);
  /// In the order in which they run.
  static std::vector<CaptureAction> GetCaptureActions(const Ref<Camera>& camera);

  /// For the render loop. Whether the camera had any actions.
  static bool Run(const Camera& camera, RenderTargetId picture);
};

}  // namespace kr
