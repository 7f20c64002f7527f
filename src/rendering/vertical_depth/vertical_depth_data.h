#pragma once

#include "platform/engine/math/bounds.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "rendering/util/render_pipeline_callback.h"
#include "rendering/vertical_depth/vertical_depth_mapping.h"

namespace kr {

/// Fits a child camera above some objects and publishes its picture as their height map. The
/// camera draws once after each update: on enabling, and whenever this object has moved.
class VerticalDepthData : public Extends<VerticalDepthData, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.VerticalDepthData", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Changes nothing without a camera, or if the targets have no extent along z.
  void UpdateRenderingSetting();
  void ReleaseTexture();

  const Ref<RenderTexture>& texture() const { return texture_; }
  /// The region of the last update.
  const Bounds& bounds() const { return bounds_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  ListRef<Ref<GameObject>> targets;
  bool overrideTopY = false;
  float topY = 0;
  bool overrideBottomY = false;
  float bottomY = -1;
  int textureMaxResolution = 256;  ///< Of the longer side.
  /// Widens the region by its larger half-extent for each whole `textureMaxResolution` in it.
  int textureExpand = 4;
  int depthBufferBit = 16;
  bool autoDisable = true;
  Ref<Camera> verticalDepthCamera;  ///< If null, the first among the children.
  // Nothing is published unless all three have a name.
  String verticalDepthTextureName = kVerticalDepthTextureName;
  String verticalDepthTextureParameter = kVerticalDepthTextureParameter;
  String verticalDepthParameter = kVerticalDepthParameter;
  Ref<Texture> saved;  ///< For an editor.

 private:
  void MeasureRegion();
  void TakeTexture(float aspect);
  void AimCamera(float aspect, float top, float bottom);
  void Publish(float top, float bottom) const;
  PipelineEvents::CameraEvent endOfCameraListener();
  void OnEndCameraRendering(RenderContext context, const Ref<Camera>& camera);

  Ref<RenderTexture> texture_;
  Ref<RenderPipelineCallback> pipelineCallback_;
  Bounds bounds_;
  Matrix4x4 fittedPose_;
};

}  // namespace kr
