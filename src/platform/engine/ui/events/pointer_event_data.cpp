#include "platform/engine/ui/events/pointer_event_data.h"

#include "platform/engine/ui/events/raycaster.h"

namespace kr {
namespace {

Ref<Camera> CameraOf(const RaycastResult& hit) {
  return hit.raycaster ? hit.raycaster->eventCamera() : nullptr;
}

}  // namespace

Ref<Camera> PointerEventData::currentCamera() const {
  return CameraOf(currentRaycast);
}

Ref<Camera> PointerEventData::pressCamera() const {
  return CameraOf(pressRaycast);
}

}  // namespace kr
