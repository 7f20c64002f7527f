#pragma once

#include "base/list.h"
#include "platform/engine/rendering/components/camera.h"

namespace kr {

class PipelineRenderer;

enum class CameraRenderType {
  Base,
  Overlay,  ///< Drawn only in a base camera's stack, over what that drew.
  UI,       ///< Drawn by itself, straight into its target and at full resolution.
};
constexpr TypeDecl DeclareType(CameraRenderType) {
  return DeclareEnum("Engine.Rendering.CameraRenderType", Module::Engine, 3);
}

enum class CameraOption { Off, On, UsePipelineSetting };
constexpr TypeDecl DeclareType(CameraOption) {
  return DeclareEnum("Engine.Rendering.CameraOption", Module::Engine, 3);
}

enum class AntialiasingMode { None, FastApproximate, SubpixelMorphological };
constexpr TypeDecl DeclareType(AntialiasingMode) {
  return DeclareEnum("Engine.Rendering.AntialiasingMode", Module::Engine, 3);
}

/// The pipeline's settings for the camera on the same object. One without it has these defaults.
class PerCameraData : public Extends<PerCameraData, Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.PerCameraData", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The renderer of the current pipeline asset that would draw the camera now.
  Ref<PipelineRenderer> renderer() const;
  /// -1 for the asset's default.
  void SetRenderer(int index) { rendererIndex = index; }

  /// Whether the camera gets a depth or an opaque texture, its own option or the pipeline's
  /// deciding. Setting one turns the option on or off.
  bool requiresDepthTexture() const;
  void setRequiresDepthTexture(bool needed);
  bool requiresColorTexture() const;
  void setRequiresColorTexture(bool needed);

  CameraRenderType renderType = CameraRenderType::Base;
  /// A base camera's overlay cameras, in the order in which they are drawn.
  ListRef<Ref<Camera>> cameraStack = New<List<Ref<Camera>>>();
  int rendererIndex = -1;  ///< -1 for the asset's default.
  bool clearDepth = true;  ///< For an overlay camera.
  CameraOption depthTextureOption = CameraOption::UsePipelineSetting;
  CameraOption opaqueTextureOption = CameraOption::UsePipelineSetting;
  bool renderPostProcessing = false;
  // Only stored.
  bool renderShadows = true;
  bool dithering = false;
  AntialiasingMode antialiasing = AntialiasingMode::None;
  bool stopNaN = false;
  /// The layers of the volumes that would blend for the camera, and where from; volumes apply to
  /// every camera here.
  int volumeLayerMask = 1;
  Ref<Transform> volumeTrigger;
};

}  // namespace kr
