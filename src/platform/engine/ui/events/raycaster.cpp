/*
 * Keeps each raycaster in the list of enabled ones for as long as it is enabled, finds the
 * outermost one above it and describes it for a debugger.
 */
#include "platform/engine/ui/events/raycaster.h"

#include <fmt/core.h>

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/ui/canvas/hierarchy.h"

namespace kr {

Ref<Raycaster> Raycaster::rootRaycaster() const {
  // Starts with itself, so the result is never null.
  Ref<Raycaster> outermost = const_cast<Raycaster*>(this);
  for (Ref<GameObject> above = ParentOf(sceneObject()); above; above = ParentOf(*above)) {
    // The climb goes on to the root: each raycaster found higher up replaces the one before it.
    if (const Ref<Raycaster> found = above->GetComponent<Raycaster>()) outermost = found;
  }
  return outermost;
}

String Raycaster::ToString() const {
  const Ref<Camera> camera = eventCamera();
  return String(
      fmt::format("Name: {}\neventCamera: {}\nsortOrderPriority: {}\nrenderOrderPriority: {}",
                  std::string_view(sceneObject().name()),
                  camera ? std::string_view(camera->sceneObject().name()) : "none",
                  sortOrderPriority(), renderOrderPriority()));
}

// A derived class that overrides this must call it too, or the raycaster does not enter the list.
void Raycaster::OnEnable() {
  EnabledList<Raycaster>::Add(this);
}

void Raycaster::OnDisable() {
  EnabledList<Raycaster>::Remove(this);
}

}  // namespace kr
