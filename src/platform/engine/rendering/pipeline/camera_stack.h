#pragma once

#include <optional>
#include <vector>

#include "platform/engine/rendering/pipeline/render_pass.h"
#include "platform/engine/rendering/pipeline/rendering_data.h"

namespace kr {

/// One drawing of a camera and of its overlay cameras, which share its targets.
///
/// The cameras draw straight into the first one's output where they can. They get textures of
/// their own, copied to the output after each, for a depth or opaque texture, post-processing,
/// high dynamic range, a render scale, or a picture that covers only a part of the output.
///
/// The stack is post-processed as its first camera's settings say, once, in the drawing of the last
/// camera that draws, so that the effects act once on the whole picture; the others' switches are
/// not read. When the cameras after one that drew all go while the stack draws, the effects come
/// in `EndIfLast` or `Finish`, whichever comes first. The cameras' capture actions then get the
/// finished picture.
///
/// An overlay listed more than once draws once, at its first place. Each camera is judged as its
/// turn comes, whatever it was when the stack was built. An overlay takes its turn only while it is
/// active and enabled and the stack has not ended; one destroyed or switched off before its turn is
/// skipped, and one switched on again after the effects came too, while one switched on before its
/// turn draws. The base camera takes its turn while it lives and, unless it was drawn by hand while
/// off, while it is still on: one that goes or is switched off before it draws begins no picture,
/// so its overlays draw nothing either. Once the base camera has begun the picture, the stack no
/// longer needs it: its targets and its switches are kept, and destroying it leaves the later
/// overlays and the effects to come.
class CameraStack {
 public:
  explicit CameraStack(const Ref<Camera>& base);
  CameraStack(const CameraStack&) = delete;
  CameraStack& operator=(const CameraStack&) = delete;
  ~CameraStack();

  static CameraRenderType RenderTypeOf(const Camera& camera);

  const std::vector<Ref<Camera>>& cameras() const { return cameras_; }

  /// Whether the camera may draw now: the base while it lives and is still on (or was drawn by
  /// hand while off), an overlay while it is active and enabled, the base has begun the picture
  /// and the stack has not ended.
  bool TakesTurn(const Ref<Camera>& camera) const;
  /// Call it for each of the cameras that take their turn, and then `Finish`.
  void Render(RenderContext context, const Ref<Camera>& camera);
  /// Ends the stack now if no camera after this one is to take its turn and the last camera that
  /// drew could not end it, so that what comes next sees the effects.
  void EndIfLast(RenderContext context, const Ref<Camera>& camera);
  /// Ends the stack if that has not been done, and runs the capture actions of the cameras that
  /// drew.
  void Finish(RenderContext context);

 private:
  /// Whether no camera after it is to take its turn.
  bool IsLastToDraw(const Ref<Camera>& camera) const;
  void End(RenderContext context);
  CameraData Describe(const Ref<Camera>& camera) const;
  void ChooseTargets(const CameraData& base);
  RenderTargetBinding targets() const;
  void PrepareTargets(const CameraData& camera) const;
  void FillFromOutput() const;
  void CopyToOutput() const;

  std::vector<Ref<Camera>> cameras_;
  /// The base camera's as each camera starts to draw, kept for those after it is gone.
  Ref<PerCameraData> baseSettings_;
  Rect baseRect_;
  /// Whether the base camera was on as the stack was built; one drawn by hand may be off.
  bool baseWasOn_;
  bool begun_ = false;
  /// Once the effects have come, no camera draws over them.
  bool ended_ = false;
  Ref<RenderTexture> output_;
  PixelRect area_;
  RenderTextureDescriptor descriptor_;
  Ref<RenderTexture> ownColor_;
  Ref<RenderTexture> ownDepth_;
  std::vector<Ref<Camera>> drawn_;
  /// Of the last camera that drew, while it did not end the stack.
  struct Unfinished {
    RenderingData data;
    std::vector<Ref<RenderPass>> passes;
  };
  std::optional<Unfinished> unfinished_;
};

}  // namespace kr
