#pragma once

#include "platform/engine/rendering/pipeline/rendering_data.h"

namespace kr {

/// One drawing of a camera and of its overlay cameras, which share its targets.
///
/// The cameras draw straight into the first one's output where they can. They get textures of
/// their own, copied to the output after each, for a depth or opaque texture, post-processing,
/// high dynamic range, a render scale, or a picture that covers only a part of the output.
///
/// The stack is post-processed as its first camera's settings say, once, in its last camera's
/// drawing, so that the effects act once on the whole picture; the others' switches are not read.
class CameraStack {
 public:
  explicit CameraStack(const Ref<Camera>& base);
  CameraStack(const CameraStack&) = delete;
  CameraStack& operator=(const CameraStack&) = delete;
  ~CameraStack();

  static CameraRenderType RenderTypeOf(const Camera& camera);

  const std::vector<Ref<Camera>>& cameras() const { return cameras_; }

  /// Call it for each of the cameras in turn.
  void Render(RenderContext context, const Ref<Camera>& camera);

 private:
  CameraData Describe(const Ref<Camera>& camera) const;
  void ChooseTargets(const CameraData& base);
  RenderTargetBinding targets() const;
  void PrepareTargets(const CameraData& camera) const;
  void FillFromOutput() const;
  void CopyToOutput() const;

  std::vector<Ref<Camera>> cameras_;
  Ref<RenderTexture> output_;
  PixelRect area_;
  RenderTextureDescriptor descriptor_;
  Ref<RenderTexture> ownColor_;
  Ref<RenderTexture> ownDepth_;
};

}  // namespace kr
