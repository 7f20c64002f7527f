/*
 * Draws one camera by gathering passes in a queue, sorting them by event and running them. Render
 * adds the features' passes, the camera's command buffers and the renderer's own passes to
 * whatever was enqueued beforehand. The color and depth targets are the camera's only while it is
 * drawn. If the camera doesn't end its stack, its passes go back to the caller, so that
 * FinishStack can still tell them of the end.
 */
#include "platform/engine/rendering/pipeline/pipeline_renderer.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/rendering/passes/copy_color_pass.h"
#include "platform/engine/rendering/passes/copy_depth_pass.h"
#include "platform/engine/rendering/passes/post_process_pass.h"
#include "platform/engine/rendering/passes/render_objects_pass.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

Ref<RenderPass> ObjectsPass(RenderPassEvent event, RenderQueueType queue, int layerMask) {
  return New<RenderObjectsPass>("", event, nullptr, queue, layerMask, nullptr);
}

/// Runs the command buffers that a camera has for one point of its drawing.
class CameraBuffersPass : public RenderPass {
 public:
  CameraBuffersPass(RenderPassEvent event, std::vector<Ref<CommandBuffer>> buffers)
      : RenderPass(event), buffers_(std::move(buffers)) {}

  void Execute(RenderContext, RenderingData&) override {
    for (const Ref<CommandBuffer>& buffer : buffers_) Guarded([&] { buffer->Execute(); });
  }

 private:
  std::vector<Ref<CommandBuffer>> buffers_;
};

/// Where a camera's buffers run. Enqueued before the renderer's own passes, those "before" a step
/// share its event and so run first, and those "after" it take the next event.
constexpr std::pair<CameraBufferEvent, RenderPassEvent> kCameraEvents[] = {
    {CameraBufferEvent::BeforeOpaques, RenderPassEvent::BeforeOpaques},
    {CameraBufferEvent::AfterOpaques, RenderPassEvent::AfterOpaques},
    {CameraBufferEvent::BeforeTransparents, RenderPassEvent::BeforeTransparents},
    {CameraBufferEvent::AfterTransparents, RenderPassEvent::AfterTransparents},
    {CameraBufferEvent::BeforePostProcessing, RenderPassEvent::BeforePostProcessing},
    {CameraBufferEvent::AfterPostProcessing, RenderPassEvent::AfterPostProcessing},
    {CameraBufferEvent::AfterRendering, RenderPassEvent::AfterRendering},
};

void EnqueueCameraBuffers(PipelineRenderer& renderer, const Camera& camera) {
  if (camera.commandBufferCount() == 0) return;
  for (const auto& [cameraEvent, passEvent] : kCameraEvents) {
    std::vector<Ref<CommandBuffer>> buffers = camera.GetCommandBuffers(cameraEvent);
    if (!buffers.empty()) renderer.EnqueuePass(New<CameraBuffersPass>(passEvent, buffers));
  }
}

int CountPresent(const List<Ref<RendererFeature>>& features) {
  int present = 0;
  for (const Ref<RendererFeature>& feature : features) present += feature ? 1 : 0;
  return present;
}

void CleanUp(RenderPass& pass, bool endsStack) {
  // Both calls record into one buffer that is executed once, with the frame's clean-up ahead of
  // the work for the end of the stack.
  CommandBuffer commands;
  pass.FrameCleanup(commands);
  if (endsStack) pass.OnFinishCameraStack(commands);
  commands.Execute();
}

}  // namespace

void PipelineRenderer::Reflect(MemberTable& members) {
  members.Field<&PipelineRenderer::features_>("m_RendererFeatures");
  members.Field<&PipelineRenderer::opaqueLayerMask>("opaqueLayerMask");
  members.Field<&PipelineRenderer::transparentLayerMask>("transparentLayerMask");
}

const ListRef<Ref<RendererFeature>>& PipelineRenderer::features() {
  RequireAlive();
  if (!features_) features_ = New<List<Ref<RendererFeature>>>();
  for (const Ref<RendererFeature>& feature : features_) {
    // The flag is set before Create runs, so Create is called once even if it fails or asks for
    // the features again.
    if (feature && !std::exchange(feature->created_, true)) Guarded([&] { feature->Create(); });
  }
  return features_;
}

void PipelineRenderer::AddFeature(const Ref<RendererFeature>& feature) {
  features()->Add(feature);
  // The call above ran before the feature was in the list, so it takes this one to create it.
  features();
}

const Ref<PipelineRenderer::FeaturesByName>& PipelineRenderer::featuresByName() {
  const ListRef<Ref<RendererFeature>>& list = features();
  if (FeatureNamesHold()) return featureNames_.byName;
  // A new dictionary, not the old one refilled, because callers may have kept that.
  FeatureNames names = {.byName = New<FeaturesByName>(list->count()),
                        .list = list,
                        .listVersion = list->version(),
                        .renames = RendererFeature::renames()};
  for (const Ref<RendererFeature>& feature : list) {
    if (!feature) continue;
    // The later of two features with one name replaces the earlier, but both count as present: the
    // names A, B, A give two entries and a count of 3.
    names.byName->Set(feature->name(), feature);
    ++names.present;
  }
  featureNames_ = std::move(names);
  return featureNames_.byName;
}

// A feature that is destroyed stays in the list, so it shows only in the count of present ones.
bool PipelineRenderer::FeatureNamesHold() const {
  const FeatureNames& names = featureNames_;
  // The cached reference keeps the old list alive, so a new list can't be mistaken for it by
  // taking over its address. Destroying one of three features leaves the list's version as it was,
  // but the count drops from 3 to 2, and the names are gathered anew.
  return names.byName && names.list.get() == features_.get() &&
         names.listVersion == features_->version() && names.renames == RendererFeature::renames() &&
         names.present == CountPresent(*features_);
}

void PipelineRenderer::EnqueuePass(const Ref<RenderPass>& pass) {
  if (pass) queue_.push_back(pass);
}

std::vector<Ref<RenderPass>> PipelineRenderer::Render(RenderContext context, RenderingData& data,
                                                      const RenderTargetBinding& targets,
                                                      bool endsStack) {
  // Set before anything is enqueued, so that features and passes can ask for this camera's
  // targets, and put back at the end.
  const RenderTargetBinding idleTargets = std::exchange(cameraTargets_, targets);
  EnqueueFeaturePasses(data);
  if (data.cameraData.camera) EnqueueCameraBuffers(*this, *data.cameraData.camera);
  EnqueueOwnPasses(data.cameraData, endsStack);

  // Taking the whole queue leaves it empty, so a pass enqueued while these run waits for the next
  // camera.
  std::vector<Ref<RenderPass>> passes = std::exchange(queue_, {});
  // The sort must be stable: the camera's buffers share events with the renderer's own passes and
  // run first only because they were enqueued first.
  std::ranges::stable_sort(passes, {}, [](const auto& pass) { return pass->renderPassEvent; });
  for (const auto& pass : passes) Guarded([&] { pass->Run(context, data, targets); });
  // A loop of its own, so that what a pass releases here is still there for the passes that run
  // after it.
  for (const auto& pass : passes) Guarded([&] { CleanUp(*pass, endsStack); });
  cameraTargets_ = idleTargets;
  // CleanUp has already told these passes that the stack ended, and returning them would invite a
  // second call.
  if (endsStack) return {};
  return passes;
}

void PipelineRenderer::FinishStack(RenderContext context, RenderingData& data,
                                   const RenderTargetBinding& targets,
                                   std::span<const Ref<RenderPass>> passes) {
  const RenderTargetBinding idleTargets = std::exchange(cameraTargets_, targets);
  if (data.cameraData.postProcessEnabled) {
    // The camera's own distortion is done, and its offsets are gone with its clean-up.
    const Ref<RenderPass> effects = New<PostProcessPass>(true, false);
    Guarded([&] { effects->Run(context, data, targets); });
  }
  // Only the end of the stack is announced here, as Render has already run FrameCleanup for these
  // passes.
  for (const auto& pass : passes) {
    Guarded([&] {
      CommandBuffer commands;
      pass->OnFinishCameraStack(commands);
      commands.Execute();
    });
  }
  cameraTargets_ = idleTargets;
}

void PipelineRenderer::DropReferences() {
  // Queued passes and the table of names hold references of their own, apart from the feature
  // list.
  queue_.clear();
  featureNames_ = {};
  Super::DropReferences();
}

void PipelineRenderer::EnqueueFeaturePasses(RenderingData& data) {
  // Goes through a copy, so a feature may change the list while it adds its passes.
  for (const Ref<RendererFeature>& feature : features()->ToArray()) {
    if (feature && feature->isActive()) Guarded([&] { feature->AddRenderPasses(*this, data); });
  }
}

void PipelineRenderer::EnqueueOwnPasses(const CameraData& camera, bool endsStack) {
  EnqueuePass(
      ObjectsPass(RenderPassEvent::BeforeOpaques, RenderQueueType::Opaque, opaqueLayerMask));
  if (camera.requiresDepthTexture) EnqueuePass(New<CopyDepthPass>());
  if (camera.requiresOpaqueTexture) EnqueuePass(New<CopyColorPass>());
  EnqueuePass(ObjectsPass(RenderPassEvent::BeforeTransparents, RenderQueueType::Transparent,
                          transparentLayerMask));
  if (camera.postProcessEnabled) EnqueuePass(New<PostProcessPass>(endsStack));
}

}  // namespace kr
