#pragma once

#include <optional>

#include "platform/engine/rendering/pipeline/per_camera_data.h"
#include "rendering/overdraw/overdraw_monitor.h"
#include "rendering/overdraw/overdraw_renderer_converter.h"
#include "rendering/overdraw/overdraw_renderer_feature.h"

namespace kr {

/// A monitor that counts with render passes. Its camera is always a base camera and draws into a
/// texture with depth, from which the last pass copies the count.
class PassOverdrawMonitor : public Extends<PassOverdrawMonitor, OverdrawMonitor> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Korvalith.PerfTools.PassOverdrawMonitor", Module::Rendering);

  /// Takes over the target's pipeline settings, less everything that would alter the count.
  static void CopyCameraFromHelper(const Ref<Camera>& target, const Ref<Camera>& overdrawCamera);

 protected:
  void OnEnableInternal() override;
  void OnDisableInternal() override;

  /// Around the drawing of its own camera.
  virtual void BeginCounting() = 0;
  virtual void EndCounting() {}

  Ref<RenderTexture> baseTarget_;

 private:
  void AwakeInternal() override;
  void CopyCameraFrom(const Ref<Camera>& target) override;
  void RecreateTexture() override;
  void SetCameraTarget() override;
  void OnBeginCamera(RenderContext context, const Ref<Camera>& camera);
  void OnEndCamera(RenderContext context, const Ref<Camera>& camera);
};

/// Enqueues its own passes on the game's renderer.
class OverdrawMonitorPipeline : public Extends<OverdrawMonitorPipeline, PassOverdrawMonitor> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.OverdrawMonitorPipeline", Module::Rendering);

 private:
  void OnEnableInternal() override;
  void OnDisableInternal() override;
  void BeginCounting() override;

  OverdrawRendererFeature feature_;
};

/// Has its camera drawn by the dedicated overdraw renderer, so none of the game's features run.
class OverdrawMonitorPipelineUsingRenderData
    : public Extends<OverdrawMonitorPipelineUsingRenderData, PassOverdrawMonitor> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.OverdrawMonitorPipelineUsingRenderData", Module::Rendering);

 private:
  void OnEnableInternal() override;
  void OnDisableInternal() override;
  void BeginCounting() override;
  void EndCounting() override;

  std::optional<OverdrawRendererConverter> converter_;
};

}  // namespace kr
