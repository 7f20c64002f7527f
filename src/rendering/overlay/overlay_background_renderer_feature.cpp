/*
 * Builds three passes from the settings and queues them for base cameras: a full-screen backdrop,
 * then the opaque and the transparent renderers of one rendering layer. `Create` must run before
 * passes are queued or `clearDepth` is read or set, because it makes the pass objects that those
 * use.
 */
#include "rendering/overlay/overlay_background_renderer_feature.h"

#include "base/arithmetic.h"
#include "base/members.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/layer_mask.h"
#include "rendering/config/rendering_layer_mask.h"

namespace kr {

void OverlayBackgroundRenderObjectsPass::Configure(CommandBuffer&, const RenderTextureDescriptor&) {
  // Reads the flag at each call, so a change needs no new `Create`. The colour has no effect, as
  // neither flag clears colour.
  ConfigureClear(clearDepth ? ClearFlag::Depth : ClearFlag::None, Color::clear());
}

void OverlayBackgroundRenderObjectsPass::Execute(RenderContext, RenderingData&) {
  if (!overrideMaterial) return;
  CommandBuffer commands("OverlayBackgroundRendererFeature");
  commands.DrawMesh(Service<Painter>().fullScreenQuad(), Matrix4x4::identity(), overrideMaterial);
  commands.Execute();
}

void OverlayBackgroundRendererFeature::Reflect(MemberTable& members) {
  members.Field<&OverlayBackgroundRendererFeature::renderingLayerMaskName>(
      "renderingLayerMaskName");
  members.Field<&OverlayBackgroundRendererFeature::overlayBackgroundSettings>(
      "overlayBackgroundSettings");
  members.Field<&OverlayBackgroundRendererFeature::opaqueSettings>("opaqueSettings");
  members.Field<&OverlayBackgroundRendererFeature::transparentSettings>("transparentSettings");
}

void OverlayBackgroundRendererFeature::Create() {
  // Filters are completed before the passes are made from the settings that hold them.
  CompleteFilter(*opaqueSettings->filterSettings, RenderQueueType::Opaque);
  CompleteFilter(*transparentSettings->filterSettings, RenderQueueType::Transparent);
  backdropPass_ =
      overlayBackgroundSettings->CreateRenderObjectsPass<OverlayBackgroundRenderObjectsPass>(
          "OverlayBackgroundSettings");
  opaquePass_ = opaqueSettings->CreateRenderObjectsPass("OpaqueSettings");
  transparentPass_ = transparentSettings->CreateRenderObjectsPass("TransparentSettings");
}

void OverlayBackgroundRendererFeature::AddRenderPasses(PipelineRenderer& renderer,
                                                       RenderingData& data) {
  if (data.cameraData.renderType != CameraRenderType::Base) return;
  renderer.EnqueuePass(backdropPass_);
  renderer.EnqueuePass(opaquePass_);
  renderer.EnqueuePass(transparentPass_);
}

void OverlayBackgroundRendererFeature::CompleteFilter(FilterSettings& filter,
                                                      RenderQueueType queue) const {
  // Zero counts as unset and becomes the Default layer alone; a layer with index 3, for instance,
  // would give 1 << 3 = 8.
  if (filter.layerMask == 0) filter.layerMask = ShiftLeft(1, LayerMask::NameToLayer("Default"));
  filter.renderQueueType = queue;
  // Adds to the configured bits instead of replacing them, so running `Create` again changes
  // nothing further.
  filter.renderingLayerMask |= RenderingLayerMask::NameToMask(renderingLayerMaskName);
}

}  // namespace kr
