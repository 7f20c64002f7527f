/*
 * Sets the scale factor of a canvas outside world space from its pixel size and the reference
 * resolution, on enabling and on each update.
 */
#include "platform/engine/ui/canvas/canvas_scaler.h"

#include <cmath>

#include "base/members.h"
#include "platform/engine/ui/canvas/canvas.h"

namespace kr {

void CanvasScaler::Reflect(MemberTable& members) {
  members.Field<&CanvasScaler::referenceResolution>("referenceResolution");
  members.Field<&CanvasScaler::heightWeight>("heightWeight");
}

void CanvasScaler::Update() {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || canvas->renderMode() == Canvas::RenderMode::WorldSpace) return;
  const Vector2 pixels = canvas->pixelSize();
  const float weight = Math::Clamp01(heightWeight);
  // A geometric blend: twice the reference width and half its height at weight 0.5 give 2^0.5 *
  // 0.5^0.5 = 1.
  canvas->setScaleFactor(std::pow(pixels.x / referenceResolution.x, 1 - weight) *
                         std::pow(pixels.y / referenceResolution.y, weight));
}

}  // namespace kr
