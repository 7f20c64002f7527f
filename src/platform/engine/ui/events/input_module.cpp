#include "platform/engine/ui/events/input_module.h"

#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/events/input_source.h"

namespace kr {

Ref<InputSource> InputModule::source() {
  if (inputOverride) return inputOverride;
  return gameObject()->GetOrAddComponent<InputSource>();
}

String InputModule::ToString() const {
  return String(GetType().name());
}

Ref<EventSystem> InputModule::eventSystem() const {
  return gameObject()->GetComponent<EventSystem>();
}

}  // namespace kr
