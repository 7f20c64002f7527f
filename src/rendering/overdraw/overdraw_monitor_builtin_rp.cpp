/*
 * Measures overdraw by having the monitor's camera draw with a replacement shader, and starts the
 * reduction from the camera's post-render hook. The subscription lasts as long as the component is
 * enabled.
 */
#include "rendering/overdraw/overdraw_monitor_builtin_rp.h"

#include "rendering/profiling/perf_tools_shaders.h"

namespace kr {

void OverdrawMonitorBuiltinRP::AwakeInternal() {
  Super::AwakeInternal();
  replacementShader_ = FindPerfToolsShader("Overdraw");
  ResetReplacementTag();
}

void OverdrawMonitorBuiltinRP::OnEnableInternal() {
  Super::OnEnableInternal();
  Camera::hooks().postRender += CameraCallback::Bind<&OverdrawMonitorBuiltinRP::OnPostRender>(this);
}

void OverdrawMonitorBuiltinRP::OnDisableInternal() {
  Camera::hooks().postRender -= CameraCallback::Bind<&OverdrawMonitorBuiltinRP::OnPostRender>(this);
  Super::OnDisableInternal();
}

void OverdrawMonitorBuiltinRP::RecreateTexture() {
  // Kept from frame to frame; the base class drops it on disable.
  if (!overdrawTexture_) overdrawTexture_ = MakeTexture("Overdraw_", 24);
}

void OverdrawMonitorBuiltinRP::SetCameraTarget() {
  overdrawCamera_->targetTexture = overdrawTexture_;
  // The texture is square, so without this the view would not cover the same area as a wide
  // target's.
  overdrawCamera_->setAspect(targetCamera_->aspect());
  overdrawCamera_->SetReplacementShader(replacementShader_, replacementTag_);
}

void OverdrawMonitorBuiltinRP::OnPostRender(const Ref<Camera>& camera) {
  // The hook is shared by all cameras, so the others are filtered out here.
  if (IsSelfCamera(camera)) CalculateOverdrawFromRT();
}

}  // namespace kr
