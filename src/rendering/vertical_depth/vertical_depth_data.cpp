/*
 * Measures the targets, takes a pooled texture in the region's proportions, aims the camera down
 * at the region and publishes texture and mapping as shader globals. UpdateRenderingSetting runs
 * these steps, called from OnEnable, from Update after a move, and through RefreshCallback when
 * another publisher goes. The camera draws later, in its normal turn, and the relay's end of
 * camera event then switches it off if autoDisable is set.
 */
#include "rendering/vertical_depth/vertical_depth_data.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/members.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "rendering/util/bounds_utilities.h"
#include "rendering/util/refresh_callback.h"
#include "rendering/util/texture_utilities.h"

namespace kr {

void VerticalDepthData::Reflect(MemberTable& members) {
  members.Field<&VerticalDepthData::targets>("targets");
  members.Field<&VerticalDepthData::overrideTopY>("overrideTopY");
  members.Field<&VerticalDepthData::topY>("topY");
  members.Field<&VerticalDepthData::overrideBottomY>("overrideBottomY");
  members.Field<&VerticalDepthData::bottomY>("bottomY");
  members.Field<&VerticalDepthData::textureMaxResolution>("textureMaxResolution");
  members.Field<&VerticalDepthData::textureExpand>("textureExpand");
  members.Field<&VerticalDepthData::depthBufferBit>("depthBufferBit");
  members.Field<&VerticalDepthData::autoDisable>("autoDisable");
  members.Field<&VerticalDepthData::verticalDepthCamera>("verticalDepthCamera");
  members.Field<&VerticalDepthData::verticalDepthTextureName>("VerticalDepthTextureName");
  members.Field<&VerticalDepthData::verticalDepthTextureParameter>("VerticalDepthTextureParameter");
  members.Field<&VerticalDepthData::verticalDepthParameter>("VerticalDepthParameter");
  members.Field<&VerticalDepthData::saved>("saved");
  // RefreshCallback is given this name in OnEnable, so the two have to match.
  members.Method<&VerticalDepthData::UpdateRenderingSetting>("UpdateRenderingSetting");
}

void VerticalDepthData::UpdateRenderingSetting() {
  MeasureRegion();
  // Written as a negated comparison so that a NaN extent is turned away as well; the division
  // below needs a z extent above zero.
  if (!verticalDepthCamera || !(bounds_.extents.z >= 0.0001f)) return;

  const float aspect = bounds_.extents.x / bounds_.extents.z;
  const float top = overrideTopY ? topY : bounds_.max().y;
  const float bottom = overrideBottomY ? bottomY : bounds_.min().y;
  // The order matters. TakeTexture releases the old texture, which turns the camera off and clears
  // its target, and AimCamera undoes both. Publish then reads the camera's new position and size.
  TakeTexture(aspect);
  AimCamera(aspect, top, bottom);
  Publish(top, bottom);
}

void VerticalDepthData::ReleaseTexture() {
  if (!texture_) return;
  if (verticalDepthCamera) {
    // Without its target it would draw over the screen.
    verticalDepthCamera->targetTexture = nullptr;
    verticalDepthCamera->setEnabled(false);
  }
  TextureUtilities::ReleasePublished(texture_, verticalDepthTextureName);
}

void VerticalDepthData::OnEnable() {
  if (!verticalDepthCamera) verticalDepthCamera = GetComponentInChildren<Camera>(true);
  RenderPipelineCallbackUtilities::GetOrCreateRenderPipelineCallback(sceneObject(),
                                                                     pipelineCallback_);
  pipelineCallback_->actionEndCameraRendering += endOfCameraListener();
  RefreshCallback::Add(this, "UpdateRenderingSetting");
  UpdateRenderingSetting();
  fittedPose_ = transform()->localToWorldMatrix();
}

void VerticalDepthData::Update() {
  // The whole matrix is compared, so turning, scaling or moving a parent counts too. A change to
  // the targets or settings alone goes unnoticed here.
  if (transform()->localToWorldMatrix() == fittedPose_) return;
  UpdateRenderingSetting();
  fittedPose_ = transform()->localToWorldMatrix();
  Log::Info("transform changed");
}

// The texture stays published and the RefreshCallback entry stays listed; both end in OnDestroy.
void VerticalDepthData::OnDisable() {
  if (pipelineCallback_) pipelineCallback_->actionEndCameraRendering -= endOfCameraListener();
}

void VerticalDepthData::OnDestroy() {
  // Removed first, so that Invoke runs only the others. They publish before ReleaseTexture, which
  // then leaves their texture under the global, or clears the global if it still holds this one.
  RefreshCallback::Remove(this);
  RefreshCallback::Invoke(gameObject());
  ReleaseTexture();
}

void VerticalDepthData::MeasureRegion() {
  bounds_ = BoundsUtilities::CalculateBounds(targets);
  // Only whole widenings count: the default 4 over 256 gives 0 and no margin. With 512 over 256
  // there are 2, so half-extents of 10 and 5 get a margin of 10 and become 20 and 15.
  const int widenings = textureMaxResolution == 0 ? 0 : Divide(textureExpand, textureMaxResolution);
  const float margin = std::max(bounds_.extents.x, bounds_.extents.z) * widenings / 2;
  bounds_.extents = bounds_.extents + Vector3{margin, 0, margin};
}

void VerticalDepthData::TakeTexture(float aspect) {
  const int longer = std::max(4, textureMaxResolution);
  // With 256 and an aspect of 1.5, this is about 170.7 and is cut to 168, a multiple of 4, for a
  // texture of 256 by 168. An aspect of 0.5 gives 128 by 256.
  const float exact = aspect >= 1 ? textureMaxResolution / aspect : textureMaxResolution * aspect;
  const int shorter = std::max(4, ToInt(exact) / 4 * 4);

  ReleaseTexture();
  texture_ =
      RenderTexture::GetTemporary(aspect >= 1 ? longer : shorter, aspect >= 1 ? shorter : longer,
                                  depthBufferBit, RenderTextureFormat::R8);
  texture_->setName("VerticalDepthTexture");
}

void VerticalDepthData::AimCamera(float aspect, float top, float bottom) {
  Camera& camera = *verticalDepthCamera;
  camera.setEnabled(true);
  camera.targetTexture = texture_;
  camera.clearMode = CameraClearMode::SolidColor;
  camera.backgroundColor = Color::white();
  camera.orthographic = true;
  camera.setAspect(aspect);
  // This is half the view's height, which lies along z once the camera looks down. Multiplied by
  // the aspect it gives extents.x, so the view covers the region exactly.
  camera.orthographicSize = bounds_.extents.z;
  // It stands at height 0 and looks down, so a distance is a negated height.
  camera.nearClipPlane = -top;
  // A top of 5 and a bottom of -1 put the planes at -5 and 1.
  camera.farClipPlane = -bottom;
  camera.transform()->SetPositionAndRotation({bounds_.center.x, 0, bounds_.center.z},
                                             Quaternion::Euler(90, 0, 0));
}

void VerticalDepthData::Publish(float top, float bottom) const {
  if (verticalDepthTextureName.empty() || verticalDepthTextureParameter.empty() ||
      verticalDepthParameter.empty()) {
    return;
  }
  PropertySheet& globals = Shader::globals();
  globals.SetVector(verticalDepthTextureParameter, GroundCoveredBy(*verticalDepthCamera));
  globals.SetVector(verticalDepthParameter, {top, bottom, top, bottom});
  globals.SetTexture(verticalDepthTextureName, texture_);
}

PipelineEvents::CameraEvent VerticalDepthData::endOfCameraListener() {
  return PipelineEvents::CameraEvent::Bind<&VerticalDepthData::OnEndCameraRendering>(this);
}

void VerticalDepthData::OnEndCameraRendering(RenderContext, const Ref<Camera>& camera) {
  // The picture stays in the texture, so the camera can rest until the next update turns it on
  // again.
  if (autoDisable && camera && camera == verticalDepthCamera) camera->setEnabled(false);
}

}  // namespace kr
