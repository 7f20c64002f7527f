/*
 * Turns one camera's drawing into a count: the colour target is cleared to black, opaque and then
 * transparent items are drawn with counting materials, and the colour is copied to an output
 * texture. `EndPass` is handed its output through a setter. `CopyPass` instead reads it from a
 * shared service, so whoever draws the camera sets it beforehand and empties it afterwards,
 * without needing a reference to the pass.
 */
#include "rendering/overdraw/overdraw_passes.h"

#include "base/service.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/pipeline/per_camera_data.h"
#include "platform/engine/rendering/pipeline/pipeline_renderer.h"
#include "platform/engine/services/log.h"
#include "rendering/profiling/perf_tools_shaders.h"

namespace kr {

namespace {

struct SharedOutput {
  RenderTargetId target;
};

RenderTargetBinding TargetsOf(const CameraData& camera) {
  // Without a renderer to ask, the built-in camera targets stand in.
  if (!camera.renderer) return {RenderTargetKind::CameraTarget, RenderTargetKind::CameraTarget};
  return {camera.renderer->cameraColorTarget(), camera.renderer->cameraDepthTarget()};
}

bool HasOwnSettings(const CameraData& camera) {
  return camera.camera->GetComponent<PerCameraData>() != nullptr;
}

}  // namespace

void OverdrawStep::ClearTargets(RenderContext context, const CameraData& camera) const {
  if (!HasOwnSettings(camera)) return;
  const RenderTargetBinding targets = TargetsOf(camera);
  // A base camera starts with fresh depth whatever its setting says. An overlay one with
  // `clearDepth` false keeps the depth already there, and only its colour is cleared.
  const bool clearsDepth = camera.renderType == CameraRenderType::Base || camera.clearDepth;
  Submit(context, [&](CommandBuffer& commands) {
    commands.SetRenderTarget(targets.color, targets.depth);
    commands.ClearRenderTarget(clearsDepth, true, Color::black());
  });
}

void OverdrawStep::CopyColor(RenderContext context, const CameraData& camera,
                             RenderTargetId output) const {
  if (output.isNone()) return;
  const RenderTargetBinding targets = TargetsOf(camera);
  Submit(context, [&](CommandBuffer& commands) {
    commands.Blit(targets.color, output);
    // The blit leaves the output bound, so the camera's targets are bound again for whatever draws
    // next.
    commands.SetRenderTarget(targets.color, targets.depth);
  });
}

// `record` runs before this returns, so the callers' lambdas may capture their locals by
// reference. The buffer goes back to the pool only after the context has been given it.
void OverdrawStep::Submit(RenderContext context, FunctionRef<void(CommandBuffer&)> record) const {
  const Ref<CommandBuffer> commands = CommandBufferPool::Get(profilerTag_);
  record(*commands);
  context.ExecuteCommandBuffer(commands);
  CommandBufferPool::Release(commands);
}

OverdrawPass::OverdrawPass(String profilerTag, RenderQueueRange range, const Ref<Shader>& shader,
                           bool isOpaque)
    : OverdrawStep(std::move(profilerTag)),
      filtering_{range},
      isOpaque_(isOpaque),
      material_(New<Material>(shader)) {}

std::vector<Ref<RenderPass>> OverdrawPass::MakeBoth() {
  const Ref<Shader> opaque = FindPerfToolsShader("Pipeline/OverdrawOpaque");
  const Ref<Shader> transparent = FindPerfToolsShader("Pipeline/OverdrawTransparent");
  // Both or none: with one shader missing, the count would cover only part of the scene.
  if (!opaque || !transparent) {
    Log::Error("shader not found");
    return {};
  }
  return {New<OverdrawPass>("Overdraw Monitor Opaque", RenderQueueRange::opaque(), opaque, true),
          New<OverdrawPass>("Overdraw Monitor Transparent", RenderQueueRange::transparent(),
                            transparent, false)};
}

void OverdrawPass::Execute(RenderContext context, RenderingData& data) {
  const SortingCriteria sorting =
      isOpaque_ ? data.cameraData.opaqueSorting : SortingCriteria::CommonTransparent;
  DrawingSettings drawing = CreateDrawingSettings(ShaderTagId::forwardTags(), data, sorting);
  // Replaces the material of every item drawn, so the items' own shaders do not run here.
  drawing.setOverrideMaterial(material_);
  context.DrawRenderers(data.cullResults, drawing, filtering_);
}

void EndPass::Execute(RenderContext context, RenderingData& data) {
  // The same condition as in `ClearTargets`, so a camera that was not cleared is not copied
  // either.
  if (HasOwnSettings(data.cameraData)) CopyColor(context, data.cameraData, outputTarget_);
}

namespace RenderDataForPipeline {

void ClearPass::Execute(RenderContext context, RenderingData& data) {
  if (data.cameraData.cameraType != CameraType::SceneView)
    return ClearTargets(context, data.cameraData);
  // A scene view is cleared without asking for per-camera data, in whatever target is bound at
  // that moment.
  Submit(context,
         [](CommandBuffer& commands) { commands.ClearRenderTarget(true, true, Color::black()); });
}

void CopyPass::SetOutputTarget(RenderTargetId target) {
  Service<SharedOutput>().target = target;
}

void CopyPass::Execute(RenderContext context, RenderingData& data) {
  // A scene view drawn while an output is set would otherwise overwrite the monitored camera's
  // count.
  if (data.cameraData.cameraType == CameraType::SceneView) return;
  CopyColor(context, data.cameraData, Service<SharedOutput>().target);
}

}  // namespace RenderDataForPipeline

}  // namespace kr
