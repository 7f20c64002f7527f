#pragma once

#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/canvas_renderer.h"

namespace kr {

class Graphic;
class Raycaster;

/// One object of a canvas, with what it inherits from those above it.
struct CanvasItem {
  Ref<CanvasRenderer> renderer;
  /// Null unless an enabled graphic fills the renderer.
  Ref<Graphic> graphic;
  /// From its own space to that of the root canvas.
  Matrix4x4 toCanvas;
  float alpha;
  /// The one that may hit it, if any; only for comparison.
  const Raycaster* raycaster;
};

/// What a root canvas, or an inner one that overrides the sorting, draws, from back to front.
struct CanvasLayer {
  Ref<Canvas> canvas;
  Ref<Canvas> root;
  std::vector<CanvasItem> items;
};

/// Walks the hierarchy of a root canvas and appends its layers. On the way it clips the maskable
/// graphics and lets every graphic notice what has changed around it.
void CollectLayers(const Ref<Canvas>& root, std::vector<CanvasLayer>& layers);

}  // namespace kr
