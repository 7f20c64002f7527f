#pragma once

#include "platform/engine/rendering/commands/draw_sources.h"

namespace kr {

class RenderTexture;
struct RenderContext;

/// Draws each frame: the enabled cameras by depth, then the screen overlay. A service, which the
/// first camera, draw source or listener brings into being. A frame with nothing to draw does not
/// touch the device.
class RenderLoop {
 public:
  RenderLoop();

  void AddOverlaySource(DrawSources::Source source);

  /// Draws what the overlay sources give over the current target, which stands for the whole
  /// screen. Its depth is kept.
  void DrawOverlayOverTarget();

  /// Throws while another camera is being drawn.
  void RenderByHand(const Ref<Camera>& camera);

  /// Both are null between cameras; the output also for the screen.
  const Ref<Camera>& currentCamera() const { return currentCamera_; }
  const Ref<RenderTexture>& currentOutput() const { return currentOutput_; }

 private:
  void RenderFrame();
  void ClearScreenUnlessCovered(const std::vector<Ref<Camera>>& cameras);
  void RenderStack(const Ref<Camera>& base);
  void RenderOverlay();
  DrawList CollectOverlay();
  /// Says so once if there is no device.
  bool CanDraw();

  std::vector<DrawSources::Source> overlaySources_;
  Ref<Camera> currentCamera_;
  Ref<RenderTexture> currentOutput_;
  bool screenInUse_ = false;
  bool lacksDevice_ = false;
};

}  // namespace kr
