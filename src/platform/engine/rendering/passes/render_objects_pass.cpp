/*
 * Draws a filtered part of a camera's culled items with a single DrawRenderers call. The
 * constructor fixes the filter, the queue type and the shader tags; the setters and the public
 * override fields add to that, and Execute reads it all afresh, so they count from the next draw
 * on. A camera override swaps the painter's matrices around the call.
 */
#include "platform/engine/rendering/passes/render_objects_pass.h"

#include "base/members.h"
#include "platform/engine/rendering/commands/painter.h"

namespace kr {

void CameraOverride::Reflect(MemberTable& members) {
  members.Field<&CameraOverride::overrideCamera>("overrideCamera");
  members.Field<&CameraOverride::restoreCamera>("restoreCamera");
  members.Field<&CameraOverride::offset>("offset");
  members.Field<&CameraOverride::fieldOfView>("fieldOfView");
}

RenderObjectsPass::RenderObjectsPass(String profilerTag, RenderPassEvent event,
                                     const Array<String>& shaderTags,
                                     RenderQueueType renderQueueType, int layerMask,
                                     Ref<CameraOverride> cameraOverride)
    : RenderPass(event),
      filtering{renderQueueType == RenderQueueType::Transparent ? RenderQueueRange::transparent()
                                                                : RenderQueueRange::opaque(),
                layerMask},
      profilerTag_(std::move(profilerTag)),
      renderQueueType_(renderQueueType),
      cameraOverride_(std::move(cameraOverride)) {
  // A null array and an empty one both fall back to the forward tags.
  if (shaderTags && shaderTags.length() > 0) {
    for (const String& tag : shaderTags) tags_.push_back(ShaderTagId::Named(tag));
  } else {
    tags_.assign(ShaderTagId::forwardTags().begin(), ShaderTagId::forwardTags().end());
  }
}

void RenderObjectsPass::SetDepthState(bool writeEnabled, CompareFunction function) {
  // The mask marks which parts of the block are set. Adding the bit rather than assigning it keeps
  // a stencil state set earlier, so the two setters may be called in either order; a second call
  // replaces the values.
  stateBlock_.mask = stateBlock_.mask | RenderStateMask::Depth;
  stateBlock_.depthState = {writeEnabled, function};
}

void RenderObjectsPass::SetStencilState(int reference, CompareFunction function,
                                        StencilOperation pass, StencilOperation fail,
                                        StencilOperation depthFail) {
  stateBlock_.mask = stateBlock_.mask | RenderStateMask::Stencil;
  stateBlock_.stencilReference = reference;
  stateBlock_.stencilState = {.tests = 1,
                              .compareFunction = function,
                              .passOperation = pass,
                              .failOperation = fail,
                              .depthFailOperation = depthFail};
}

void RenderObjectsPass::Execute(RenderContext context, RenderingData& data) {
  const CameraData& camera = data.cameraData;
  const bool isTransparent = renderQueueType_ == RenderQueueType::Transparent;
  // Transparent items take a fixed sorting, while the opaque ones follow the sorting chosen for
  // the camera.
  DrawingSettings drawing = CreateDrawingSettings(
      tags_, data, isTransparent ? SortingCriteria::CommonTransparent : camera.opaqueSorting);
  drawing.setOverrideMaterial(overrideMaterial);
  drawing.overrideMaterialPass = overrideMaterialPassIndex;

  const bool overridesCamera = cameraOverride_ && cameraOverride_->overrideCamera;
  if (overridesCamera) OverridePerspective(camera);
  context.DrawRenderers(data.cullResults, drawing, filtering, stateBlock_);
  if (overridesCamera && cameraOverride_->restoreCamera) {
    // Puts back the camera's own matrices, not those the painter held before this pass, so a
    // perspective left over from an earlier pass ends here too.
    Service<Painter>().SetMatrices(camera.viewMatrix, camera.projectionMatrix);
  }
}

void RenderObjectsPass::OverridePerspective(const CameraData& data) const {
  Matrix4x4 view = data.viewMatrix;
  // Column 3 holds the translation, so the offset moves the scene in view space: (0, 0, -10, 1)
  // plus (0, 0, -2, 0) gives (0, 0, -12, 1). The w of the offset should stay 0 to keep the last
  // element at 1.
  view.SetColumn(3, view.GetColumn(3) + cameraOverride_->offset);
  // The projection is built anew from the field of view and replaces whatever the camera had, an
  // orthographic one included; only the aspect and the clip planes are taken over.
  const Matrix4x4 projection = Matrix4x4::Perspective(
      cameraOverride_->fieldOfView, data.pixelRect.width / data.pixelRect.height,
      data.camera->nearClipPlane, data.camera->farClipPlane);
  Service<Painter>().SetMatrices(view, projection);
}

}  // namespace kr
