#pragma once

#include <vector>

#include "base/service.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/services/time.h"

namespace kr {

/// Nested areas of the screen, in pixels, that move the immediate-mode GUI drawn inside them.
/// Those left open end with the frame.
class GuiArea {
 public:
  /// `area` is relative to the one that is open.
  /// One that starts absurdly far away, or nowhere, moves nothing.
  static void Begin(Rect area) {
    constexpr float kFurthest = 1e5f;
    const Vector2 start = origin() + area.position();
    open().push_back(start.magnitude() < kFurthest ? start : origin());
  }
  static void End() {
    if (!open().empty()) open().pop_back();
  }

  /// Where the innermost area starts on the screen.
  static Vector2 origin() { return open().empty() ? Vector2() : open().back(); }

 private:
  static std::vector<Vector2>& open() {
    GuiArea& areas = Service<GuiArea>();
    if (areas.frame_ != Time::frameCount()) areas.origins_.clear();
    areas.frame_ = Time::frameCount();
    return areas.origins_;
  }

  std::vector<Vector2> origins_;
  int frame_ = 0;
};

}  // namespace kr
