/*
 * Derives from a pointer's stored state its lean, the cameras it hits through and a line of text
 * for a debugger.
 */
#include "platform/engine/ui/events/pointer_event_data.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/events/raycaster.h"

namespace kr {
namespace {

// A result with no raycaster, such as an empty one, gives null, just as an overlay does.
Ref<Camera> CameraOf(const RaycastResult& hit) {
  return hit.raycaster ? hit.raycaster->eventCamera() : nullptr;
}

}  // namespace

String PointerEventData::ToString() const {
  const auto name = [](const Ref<GameObject>& object) {
    return object ? std::string(std::string_view(object->name())) : std::string("none");
  };
  return String(fmt::format(
      "Pointer {} at ({}, {}), moved ({}, {}), pressed {}, dragging {}, over {}, clicks {}",
      pointerId, position.x, position.y, delta.x, delta.y, name(pressedObject), dragging,
      name(currentRaycast.gameObject), clickCount));
}

// The cosine of the altitude is the length of the lean, and the azimuth splits it between x and y.
// An altitude of pi/3 with azimuth 0 gives (0.5, 0); at pi/2 the length is about 0, whatever the
// azimuth.
Vector2 PointerEventData::tilt() const {
  const float lean = std::cos(altitudeAngle);
  return {lean * std::cos(azimuthAngle), lean * std::sin(azimuthAngle)};
}

Ref<Camera> PointerEventData::currentCamera() const {
  return CameraOf(currentRaycast);
}

Ref<Camera> PointerEventData::pressCamera() const {
  return CameraOf(pressRaycast);
}

}  // namespace kr
