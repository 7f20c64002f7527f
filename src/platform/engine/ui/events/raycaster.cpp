#include "platform/engine/ui/events/raycaster.h"

#include "platform/engine/ui/canvas/enabled_set.h"

namespace kr {

void Raycaster::OnEnable() {
  EnabledSet<Raycaster>::Add(this);
}

void Raycaster::OnDisable() {
  EnabledSet<Raycaster>::Remove(this);
}

}  // namespace kr
