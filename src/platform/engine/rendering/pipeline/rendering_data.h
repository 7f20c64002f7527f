#pragma once

#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/pipeline/per_camera_data.h"

namespace kr {

/// A camera's settings for the frame, with those of its pipeline asset taken into account.
struct CameraData {
  Ref<Camera> camera;
  Ref<PipelineRenderer> renderer;
  CameraRenderType renderType = CameraRenderType::Base;
  CameraType cameraType = CameraType::Game;

  /// What the camera draws into, render scale included.
  RenderTextureDescriptor targetDescriptor;
  Rect pixelRect;
  Matrix4x4 viewMatrix;
  /// Ready for the device, which never needs a projection flipped.
  Matrix4x4 projectionMatrix;
  SortingCriteria opaqueSorting = SortingCriteria::CommonOpaque;

  bool clearDepth = true;
  bool isHdrEnabled = false;
  bool requiresDepthTexture = false;
  bool requiresOpaqueTexture = false;
  /// Whether the camera's stack is post-processed, which its base camera decides for all of it.
  bool postProcessEnabled = false;
};

/// What features and passes are told about the camera that is being drawn.
struct RenderingData {
  CameraData cameraData;
  CullingResults cullResults;
  /// Whether something in view has a shader pass with the tag "DistortedUvBuffer".
  bool enableFxDistortion = false;
};

}  // namespace kr
