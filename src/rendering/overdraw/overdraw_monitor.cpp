/*
 * Drives a second camera that mirrors the target, and reduces what it draws to one mean value.
 * Each late update copies the view, makes sure there is a texture and points the camera at it.
 * After the camera has drawn, a subclass calls `CalculateOverdrawFromRT`, which sums the texture
 * on the device and queues a read-back, or reads at once in sync mode. Finished read-backs become
 * the last and highest results.
 */
#include "rendering/overdraw/overdraw_monitor.h"

#include <numeric>

#include "base/scope_exit.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/log.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "rendering/overdraw/overdraw_monitor_manager.h"
#include "rendering/overdraw/overdraw_monitor_pipeline.h"
#include "rendering/profiling/perf_tools_shaders.h"

namespace kr {

namespace {

/// Compiled once for all monitors.
struct Reduction {
  Ref<ComputeShader> shader = New<ComputeShader>(OverdrawReduction().front().text);
};

// The narrow alternative to a full copy of the settings: what isn't listed here stays as it was in
// `to`.
void CopyView(const Camera& from, Camera& to) {
  const Ref<Transform> place = from.transform();
  to.transform()->setLocalScale(place->localScale());
  to.transform()->SetPositionAndRotation(place->position(), place->rotation());
  to.cullingMask = from.cullingMask;
  to.fieldOfView = from.fieldOfView;
  to.orthographic = from.orthographic;
  to.orthographicSize = from.orthographicSize;
  to.nearClipPlane = from.nearClipPlane;
  to.farClipPlane = from.farClipPlane;
}

}  // namespace

Ref<OverdrawMonitor> OverdrawMonitor::GetOverdrawMonitor(const Ref<Camera>& target,
                                                         const Ref<OverdrawMonitorCfg>& config) {
  const String name = target->name() + "-OverdrawMonitor";
  if (const Ref<GameObject> object = GameObject::Find(name)) {
    const Ref<OverdrawMonitor> monitor = object->GetComponent<OverdrawMonitor>();
    // Cameras can share a name, so the object found may belong to another target. In that case a
    // second object of the same name is made.
    if (monitor && monitor->IsTargetCamera(target)) return monitor;
  }
  // The callback sets the target before the component wakes, because `OnEnable` already uses it to
  // set up the camera.
  return GameObject::Create(name)->AddComponent<OverdrawMonitorPipelineUsingRenderData>(
      [&](OverdrawMonitor& monitor) { monitor.Configure(target, config); });
}

float OverdrawMonitor::TotalOf(const List<Ref<OverdrawMonitor>>& monitors) {
  float total = 0;
  for (const Ref<OverdrawMonitor>& monitor : monitors) {
    // Skipping `kNoResult` keeps its -1 out of the sum: 2.5, -1 and 1.5 give 4. If no monitor has
    // a result, the total is 0.
    if (monitor && monitor->lastFrameOverdraw_ != kNoResult) total += monitor->lastFrameOverdraw_;
  }
  return total;
}

void OverdrawMonitor::Configure(const Ref<Camera>& target, const Ref<OverdrawMonitorCfg>& config) {
  targetCamera_ = target;
  config_ = config;
}

String OverdrawMonitor::GetTargetCameraName() const {
  return targetCamera_ ? targetCamera_->name() : kUnknownName;
}

// Going through a full disable and enable also discards the last result, the texture and the
// pending read-backs. The maximum survives a plain stop, so it is reset separately.
void OverdrawMonitor::Restart() {
  Stop();
  StartMeasurement();
  ResetExtreemes();
}

void OverdrawMonitor::Dispose() {
  if (IsAlive(this)) DestroyImmediate(gameObject());
}

void OverdrawMonitor::OnEnable() {
  OnEnableInternal();
  // At once: until it has its texture, the camera would draw over the screen.
  if (targetCamera_) FollowTarget();
}

void OverdrawMonitor::AwakeInternal() {
  KeepAcrossScenes(gameObject());
  overdrawCamera_ = gameObject()->GetOrAddComponent<Camera>();
  computeShader_ = Service<Reduction>().shader;
}

void OverdrawMonitor::OnEnableInternal() {
  // Read-backs started before a stop would otherwise be reported as fresh results.
  requests_.clear();
  if (overdrawCamera_) overdrawCamera_->setEnabled(true);
}

void OverdrawMonitor::OnDisableInternal() {
  if (overdrawCamera_) overdrawCamera_->setEnabled(false);
  lastFrameOverdraw_ = kNoResult;
  // The member is cleared along with the texture, so a subclass that tests it for null makes a new
  // one after the next enable.
  DestroyImmediate(std::exchange(overdrawTexture_, nullptr));
}

void OverdrawMonitor::LateUpdateInternal() {
  // Following needs a live target, since subclasses read from it when they set up the camera.
  if (!targetCamera_) return Stop();
  FollowTarget();
  if (overdrawCamera_) RenderingAsCanvasCamera();
}

void OverdrawMonitor::OnDestroyInternal() {
  if (overdrawCamera_) overdrawCamera_->targetTexture = nullptr;
  computeShader_ = nullptr;
  resultBuffer_ = nullptr;
}

void OverdrawMonitor::CopyCameraFrom(const Ref<Camera>& target) {
  // Guards against the monitor's camera being copied onto itself.
  if (!target || IsSelfCamera(target)) return;
  if (OverdrawMonitorCfg::current()->syncCameraWithCopyFrom) {
    overdrawCamera_->CopySettingsFrom(target);
  } else {
    CopyView(*target, *overdrawCamera_);
  }
  // Whatever the target clears to, counting has to start from black, or the background would add
  // to the sums.
  overdrawCamera_->clearMode = CameraClearMode::SolidColor;
  overdrawCamera_->backgroundColor = Color::black();
  overdrawCamera_->rect = {0, 0, 1, 1};  // The mean is taken over the whole texture.
}

Ref<RenderTexture> OverdrawMonitor::MakeTexture(const String& prefix, int depthBits) const {
  const auto texture =
      New<RenderTexture>(kRenderTextureSize, kRenderTextureSize, depthBits, kOverdrawRTFormat);
  texture->setName(prefix + overdrawCamera_->name());
  return texture;
}

void OverdrawMonitor::CalculateOverdrawFromRT() {
  const int limit =
      config_ ? config_->maxRequestQueueLength : OverdrawMonitorCfg::kDefaultQueueLength;
  // A full queue only prevents a new reduction. Finished requests are still taken below, which
  // makes room for later frames.
  if (std::ssize(requests_) >= limit) {
    Log::Info("overdraw 回读队列满, Too many requests.");
  } else if (overdrawTexture_ && computeShader_) {
    Reduce();
  }
  CheckReqQueue();
}

void OverdrawMonitor::FollowTarget() {
  if (!overdrawCamera_) return;
  CopyCameraFrom(targetCamera_);
  RecreateTexture();
  // Comes after the texture is ensured, as the camera is pointed at it here.
  SetCameraTarget();
}

// Draws the monitor's camera by hand while the target's root canvas is temporarily in world space.
// Without such a canvas it returns early and leaves the camera to its normal rendering.
void OverdrawMonitor::RenderingAsCanvasCamera() {
  const Ref<OverdrawMonitorManager> manager = OverdrawMonitorManager::existing();
  Ref<Canvas> canvas;
  if (!manager || !manager->TryGetUIRootCanvas(targetCamera_, canvas)) return;

  // Only in world space does a canvas show in a camera other than its own.
  const ScopeExit restore = [&, mode = canvas->renderMode(), scale = canvas->scaleFactor()] {
    // The canvas may have gone by the time the scope ends.
    if (!canvas) return;
    canvas->setRenderMode(mode);
    canvas->setScaleFactor(scale);
  };
  canvas->setRenderMode(Canvas::RenderMode::WorldSpace);
  overdrawCamera_->Render();
  // This frame has been drawn by the explicit call, so the camera is switched off to avoid a
  // second, automatic draw.
  overdrawCamera_->setEnabled(false);
}

void OverdrawMonitor::Reduce() {
  // 256 / 16 = 16 groups along each side, hence 16 * 16 = 256 groups in all, which matches
  // `kDataSize`.
  constexpr int kGroups = kRenderTextureSize / kCSGroupThreadSize;
  Sums sums = {};
  if (!resultBuffer_)
    resultBuffer_ = New<ComputeBuffer>(kDataSize, static_cast<int>(sizeof(float)));
  // The buffer is reused between frames, so the previous sums are overwritten with zeros before
  // each dispatch.
  resultBuffer_->Write(std::as_bytes(std::span(sums)));
  computeShader_->SetTexture("Overdraw", overdrawTexture_);
  computeShader_->SetBuffer("Output", resultBuffer_);
  computeShader_->SetInt("GroupX", kGroups);
  computeShader_->Dispatch(computeShader_->FindKernel("CSMain"), kGroups, kGroups, 1);

  if (OverdrawMonitorManager::switches().forceGetODResultInSyncMode) {
    requests_.clear();  // They are older than this result.
    resultBuffer_->Read(std::as_writable_bytes(std::span(sums)));
    CalculateOverdraw(sums);
  } else {
    requests_.push_back(ReadbackRequest::Start(resultBuffer_));
  }
}

void OverdrawMonitor::CheckReqQueue() {
  // Requests are taken oldest first, stopping at the first unfinished one, so an older result
  // can't replace a newer one. `continue` still runs `pop_front`, which drops failed requests too.
  for (; !requests_.empty() && requests_.front().done(); requests_.pop_front()) {
    if (requests_.front().hasError()) {
      Log::Error("overdraw result GPU readback error detected.");
      continue;
    }
    Sums sums;
    requests_.front().Read(std::as_writable_bytes(std::span(sums)));
    CalculateOverdraw(sums);
  }
}

void OverdrawMonitor::CalculateOverdraw(const Sums& sums) {
  // Added up in double to limit rounding. With 256 * 256 = 65536 pixels, a total of 131072 gives a
  // mean of 2.
  const double total = std::accumulate(sums.begin(), sums.end(), 0.0);
  lastFrameOverdraw_ = static_cast<float>(total / (kRenderTextureSize * kRenderTextureSize));
  maxOverdraw_ = std::max(maxOverdraw_, lastFrameOverdraw_);
}

}  // namespace kr
