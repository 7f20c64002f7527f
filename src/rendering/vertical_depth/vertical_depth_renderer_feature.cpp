/*
 * Makes a height map as part of a base camera's rendering. The feature builds the pass in Create,
 * then hands it the supplied camera and textures and queues it for each base camera. The pass sets
 * its target in Configure, and in Execute draws, copies and publishes. It uses the default global
 * names, which VerticalDepthData also writes unless it is given others.
 */
#include "rendering/vertical_depth/vertical_depth_renderer_feature.h"

#include "base/members.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/material.h"
#include "rendering/vertical_depth/vertical_depth_mapping.h"

namespace kr {

void VerticalDepthRenderPass::Setup(const Ref<Camera>& verticalDepthCamera,
                                    const Ref<RenderTexture>& rtDepth,
                                    const Ref<RenderTexture>& rtColor) {
  camera_ = verticalDepthCamera;
  depth_ = rtDepth;
  color_ = rtColor;
}

void VerticalDepthRenderPass::Configure(CommandBuffer&, const RenderTextureDescriptor&) {
  if (!Vaild()) return;
  ConfigureTarget(depth_);
  ConfigureClear(ClearFlag::All, Color::black());
}

void VerticalDepthRenderPass::Execute(RenderContext context, RenderingData& data) {
  if (!Vaild()) return;
  const float halfHeight = camera_->orthographicSize;
  const float halfWidth = halfHeight * camera_->aspect();

  const PainterScope painter;
  // Replaces the current camera's view with the supplied one. A size of 10 and an aspect of 1.5
  // span -15 to 15 across and -10 to 10 upwards.
  painter->SetMatrices(camera_->worldToCameraMatrix(),
                       Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight,
                                        camera_->nearClipPlane, camera_->farClipPlane));
  DepthOnlyPass::Execute(context, data);
  // Has to follow the draw, since shaders are given color_ and not depth_.
  painter->Blit(depth_, color_);
  Publish();
}

void VerticalDepthRenderPass::Publish() const {
  const float nearPlane = camera_->nearClipPlane;
  const float farPlane = camera_->farClipPlane;
  PropertySheet& globals = Shader::globals();
  globals.SetTexture(kVerticalDepthTextureName, color_);
  globals.SetVector(kVerticalDepthTextureParameter, GroundCoveredBy(*camera_));
  globals.SetVector(kVerticalDepthParameter, {nearPlane, farPlane, nearPlane, farPlane});
}

void VerticalDepthRendererFeature::Reflect(MemberTable& members) {
  members.Field<&VerticalDepthRendererFeature::renderPassEvent>("renderPassEvent");
  members.Field<&VerticalDepthRendererFeature::layerMask>("layerMask");
}

void VerticalDepthRendererFeature::Create() {
  // The event and the layer mask are handed over only here, so a later change to either needs
  // another Create.
  pass_ = New<VerticalDepthRenderPass>(renderPassEvent, RenderQueueRange::opaque(), layerMask);
}

void VerticalDepthRendererFeature::AddRenderPasses(PipelineRenderer& renderer,
                                                   RenderingData& data) {
  if (data.cameraData.renderType != CameraRenderType::Base) return;
  pass_->Setup(verticalDepthCamera, rtDepth, rtColor);
  renderer.EnqueuePass(pass_);
  // Comes after the pass is queued, so this camera still gets it.
  if (autoDisable) SetActive(false);
}

}  // namespace kr
