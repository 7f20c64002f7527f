#include "platform/engine/rendering/compute/ray_tracing.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

bool AccelerationStructure::AddInstance(const Ref<Renderer>& renderer) {
  const bool onLayer = (settings_.layerMask & ShiftLeft(1, renderer->sceneObject().layer())) != 0;
  if (!onLayer || std::count(instances_.begin(), instances_.end(), renderer) > 0) return false;
  instances_.push_back(renderer);
  return true;
}

void RayTracingShader::Dispatch(int, int) const {
  throw NotSupportedException("The graphics device cannot trace rays.");
}

}  // namespace kr
