#pragma once

#include <deque>

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/compute/readback_request.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "rendering/profiling/perf_tools_runtime_cfg.h"

namespace kr {

/// Measures how often, on average, each pixel of a camera's view is shaded. A camera of its own
/// follows the target and counts fragments into a small texture, which the device sums. Results
/// arrive a frame or more late. Subclasses say how that camera is made to count.
class OverdrawMonitor : public Extends<OverdrawMonitor, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Korvalith.PerfTools.OverdrawMonitor", Module::Rendering);
  static constexpr RenderTextureFormat kOverdrawRTFormat = RenderTextureFormat::Default;
  static constexpr int kRenderTextureSize = 256;
  static constexpr int kCSGroupThreadSize = 16;
  static constexpr int kDataSize = 256;
  static constexpr float kNoResult = -1;
  static constexpr const char* kUnknownName = "Unknow";

  /// Finds or makes the camera's monitor.
  static Ref<OverdrawMonitor> GetOverdrawMonitor(const Ref<Camera>& target,
                                                 const Ref<OverdrawMonitorCfg>& config);
  /// Of those that have a result.
  static float TotalOf(const List<Ref<OverdrawMonitor>>& monitors);

  /// Before it wakes. `config` may be null.
  void Configure(const Ref<Camera>& target, const Ref<OverdrawMonitorCfg>& config);

  const Ref<Camera>& overdrawCamera() const { return overdrawCamera_; }
  const Ref<RenderTexture>& overdrawTexture() const { return overdrawTexture_; }
  float lastFrameOverdraw() const { return lastFrameOverdraw_; }
  float maxOverdraw() const { return maxOverdraw_; }

  /// Whether the target is gone or switched off.
  bool IsDead() const { return !targetCamera_ || !targetCamera_->isActiveAndEnabled(); }
  bool IsTargetCamera(const Ref<Camera>& camera) const { return camera == targetCamera_; }
  bool IsSelfCamera(const Ref<Camera>& camera) const { return camera == overdrawCamera_; }
  String GetTargetCameraName() const;

  void StartMeasurement() { setEnabled(true); }
  void Stop() { setEnabled(false); }
  void ResetExtreemes() { maxOverdraw_ = 0; }
  void Restart();
  void Dispose();

  virtual void SetReplacementTag(const String& /*tag*/) {}
  virtual void ResetReplacementTag() {}
  virtual String GetCurReplacementTag() const { return ""; }

  void Awake() final { AwakeInternal(); }
  void OnEnable() final;
  void OnDisable() final { OnDisableInternal(); }
  void LateUpdate() final { LateUpdateInternal(); }
  void OnDestroy() final { OnDestroyInternal(); }

 protected:
  virtual void AwakeInternal();
  virtual void OnEnableInternal();
  virtual void OnDisableInternal();
  virtual void LateUpdateInternal();
  virtual void OnDestroyInternal();
  virtual void CopyCameraFrom(const Ref<Camera>& target);
  virtual void RecreateTexture() = 0;
  virtual void SetCameraTarget() = 0;

  Ref<RenderTexture> MakeTexture(const String& prefix, int depthBits) const;
  /// Sums the texture, and takes the results that have arrived.
  void CalculateOverdrawFromRT();

  Ref<Camera> targetCamera_;
  Ref<Camera> overdrawCamera_;
  Ref<RenderTexture> overdrawTexture_;

 private:
  using Sums = std::array<float, kDataSize>;

  void FollowTarget();
  void RenderingAsCanvasCamera();
  void Reduce();
  void CheckReqQueue();
  void CalculateOverdraw(const Sums& sums);

  Ref<OverdrawMonitorCfg> config_;
  Ref<ComputeShader> computeShader_;
  Ref<ComputeBuffer> resultBuffer_;
  std::deque<ReadbackRequest> requests_;
  float lastFrameOverdraw_ = kNoResult;  ///< Until the first read-back, as after a stop.
  float maxOverdraw_ = 0;
};

}  // namespace kr
