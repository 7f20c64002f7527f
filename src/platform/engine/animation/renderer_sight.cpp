#include "platform/engine/animation/renderer_sight.h"

#include <algorithm>

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

bool IsInSight(const GameObject& object) {
  return std::ranges::any_of(object.GetComponentsInChildren<Renderer>(),
                             [](const Ref<Renderer>& renderer) { return renderer->isVisible(); });
}

}  // namespace kr
