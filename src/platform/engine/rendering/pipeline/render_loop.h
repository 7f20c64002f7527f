#pragma once

#include "platform/engine/rendering/commands/draw_sources.h"

namespace kr {

/// Draws the frame. A service.
class RenderLoop {
 public:
  const Ref<Camera>& currentCamera() const { return currentCamera_; }
  void RenderByHand(const Ref<Camera>& camera) { currentCamera_ = camera; }

  std::vector<DrawSources::Source> cameraSources;
  std::vector<DrawSources::Source> overlaySources;

 private:
  Ref<Camera> currentCamera_;
};

}  // namespace kr
