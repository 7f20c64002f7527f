#pragma once

#include <functional>

#include "platform/engine/rendering/commands/draw_list.h"

namespace kr {

/// How things that are not renderers, such as canvases, get into the frame. A source is added
/// once, lasts as long as the engine, and what it throws is logged.
struct DrawSources {
  using Source = std::function<void(DrawList& draws)>;

  /// Asked whenever a camera culls. Its items are sorted among the renderers': give those that
  /// must keep their order one queue and one sort point.
  static void AddForCameras(Source source);

  /// Asked once a frame, after all cameras. Its items are drawn over the screen in the order given
  /// and without a depth test; their world is the screen's pixels, from the bottom left.
  static void AddForOverlay(Source source);
};

}  // namespace kr
