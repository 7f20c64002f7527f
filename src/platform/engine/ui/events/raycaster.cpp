#include "platform/engine/ui/events/raycaster.h"

#include "platform/engine/scene/enabled_list.h"

namespace kr {

void Raycaster::OnEnable() {
  EnabledList<Raycaster>::Add(this);
}

void Raycaster::OnDisable() {
  EnabledList<Raycaster>::Remove(this);
}

}  // namespace kr
