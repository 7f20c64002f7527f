#include "platform/engine/animation/renderer_sight.h"

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

bool IsInSight(const GameObject& object) {
  bool hasRenderer = false;
  for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
    if (!renderer->isActiveAndEnabled() || renderer->hadNothingToDraw()) continue;
    if (renderer->isVisible()) return true;
    hasRenderer = true;
  }
  return !hasRenderer;
}

}  // namespace kr
