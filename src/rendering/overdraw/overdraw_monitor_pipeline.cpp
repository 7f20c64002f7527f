/*
 * Measures a watched camera's overdraw with a second camera, whose drawing is bracketed by the
 * pipeline's begin and end camera events. At begin, `BeginCounting` sets the output texture and
 * gets the counting passes run; at end, `EndCounting` undoes what must be undone and the result is
 * read from the texture. One subclass queues its passes on the renderer the camera already has,
 * the other swaps the asset's default renderer while the camera is drawn. The events are bound
 * only between enable and disable.
 */
#include "rendering/overdraw/overdraw_monitor_pipeline.h"

#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

using CameraEvent = PipelineEvents::CameraEvent;

void PassOverdrawMonitor::CopyCameraFromHelper(const Ref<Camera>& target,
                                               const Ref<Camera>& overdrawCamera) {
  if (!target || target == overdrawCamera) return;
  const Ref<PerCameraData> from = target->GetComponent<PerCameraData>();
  const Ref<PerCameraData> to = overdrawCamera->GetComponent<PerCameraData>();
  if (!from || !to) return;

  to->renderType = CameraRenderType::Base;
  // The copy is a base camera even for an overlay target, so for such a target it is turned off
  // rather than drawn.
  if (from->renderType == CameraRenderType::Overlay) overdrawCamera->setEnabled(false);
  to->clearDepth = from->clearDepth;
  to->renderPostProcessing = to->dithering = to->renderShadows = false;
  to->depthTextureOption = to->opaqueTextureOption = CameraOption::Off;
  // Stacked cameras would draw into the same target and add their fragments to the count.
  if (to->cameraStack) to->cameraStack->Clear();
}

void PassOverdrawMonitor::AwakeInternal() {
  Super::AwakeInternal();
  // Both the copying of settings and the passes skip a camera that lacks this component.
  gameObject()->GetOrAddComponent<PerCameraData>();
}

void PassOverdrawMonitor::OnEnableInternal() {
  Super::OnEnableInternal();
  PipelineEvents::beginCameraRendering() +=
      CameraEvent::Bind<&PassOverdrawMonitor::OnBeginCamera>(this);
  PipelineEvents::endCameraRendering() +=
      CameraEvent::Bind<&PassOverdrawMonitor::OnEndCamera>(this);
}

void PassOverdrawMonitor::OnDisableInternal() {
  PipelineEvents::beginCameraRendering() -=
      CameraEvent::Bind<&PassOverdrawMonitor::OnBeginCamera>(this);
  PipelineEvents::endCameraRendering() -=
      CameraEvent::Bind<&PassOverdrawMonitor::OnEndCamera>(this);
  // `RecreateTexture` fills in only what is null, so the field is emptied along with the texture.
  DestroyImmediate(std::exchange(baseTarget_, nullptr));
  Super::OnDisableInternal();
}

void PassOverdrawMonitor::CopyCameraFrom(const Ref<Camera>& target) {
  Super::CopyCameraFrom(target);
  CopyCameraFromHelper(target, overdrawCamera_);
}

void PassOverdrawMonitor::RecreateTexture() {
  if (!overdrawTexture_) overdrawTexture_ = MakeTexture("Overdraw_", 0);
  if (!baseTarget_) baseTarget_ = MakeTexture("Overdraw(BaseTarget)", 24);
}

void PassOverdrawMonitor::SetCameraTarget() {
  overdrawCamera_->targetTexture = baseTarget_;
  overdrawCamera_->setAspect(targetCamera_->aspect());
}

void PassOverdrawMonitor::OnBeginCamera(RenderContext /*context*/, const Ref<Camera>& camera) {
  // The event comes for the game's cameras too, so all but the monitor's own are passed over.
  if (IsSelfCamera(camera) && overdrawTexture_) BeginCounting();
}

void PassOverdrawMonitor::OnEndCamera(RenderContext /*context*/, const Ref<Camera>& camera) {
  if (!IsSelfCamera(camera) || !isActiveAndEnabled()) return;
  EndCounting();
  CalculateOverdrawFromRT();
}

void OverdrawMonitorPipeline::OnEnableInternal() {
  Super::OnEnableInternal();
  feature_.Create();
}

void OverdrawMonitorPipeline::OnDisableInternal() {
  Super::OnDisableInternal();
  feature_ = {};
}

void OverdrawMonitorPipeline::BeginCounting() {
  const Ref<PerCameraData> settings = overdrawCamera_->GetComponent<PerCameraData>();
  if (!settings) return;
  feature_.setRenderTarget(baseTarget_);
  feature_.setOutputTarget(overdrawTexture_);
  // Queued anew at each drawing, after the targets are set, because the end pass reads its output
  // when it runs.
  feature_.AddRenderPasses(*settings->renderer());
}

void OverdrawMonitorPipelineUsingRenderData::OnEnableInternal() {
  Super::OnEnableInternal();
  converter_.emplace();
}

void OverdrawMonitorPipelineUsingRenderData::OnDisableInternal() {
  EndCounting();  // It may be disabled while its camera is drawn.
  Super::OnDisableInternal();
  // The converter's destructor restores as well, but finds nothing left to do after `EndCounting`.
  converter_.reset();
}

void OverdrawMonitorPipelineUsingRenderData::BeginCounting() {
  if (converter_) converter_->Convert();
  RenderDataForPipeline::CopyPass::SetOutputTarget(overdrawTexture_);
}

void OverdrawMonitorPipelineUsingRenderData::EndCounting() {
  // All copy passes share this output, so it must not still name this texture when another camera
  // is drawn with them.
  RenderDataForPipeline::CopyPass::ClearOutputTarget();
  if (converter_) converter_->Restore();
}

}  // namespace kr
