#pragma once

#include "platform/engine/ui/canvas/canvas_element.h"
#include "platform/engine/ui/canvas/canvas_painter.h"

namespace kr {

/// The service that brings all canvases up to date before each frame is drawn: it fits them to
/// their views, runs the layouts, collects what is to be drawn and rebuilds the graphics.
class CanvasUpdater {
 public:
  CanvasUpdater();

  /// Does nothing from inside itself.
  void Update();
  void Enqueue(ICanvasElement* element) { queue_.emplace_back(element); }

  /// Says that the layers miss something which a pointer could hit.
  void NoteNewContent() { hasNewContent_ = true; }
  /// From back to front, and brought up to date if they miss something.
  const std::vector<CanvasLayer>& layers();

  Canvas::RenderCallback preWillRender;
  Canvas::RenderCallback willRender;

 private:
  void GatherLayers();
  void RebuildQueued();
  /// Tells each renderer where it ended up, once the update has settled.
  void NotePlaces();

  std::vector<Ref<ICanvasElement>> queue_;
  std::vector<CanvasLayer> layers_;
  bool hasNewContent_ = false;
  bool updating_ = false;
  CanvasPainter painter_;
};

}  // namespace kr
