#include "framework/components/lifecycle/ui_update_event_listener.h"

#include "platform/engine/scene/game_object.h"

namespace kr {

Ref<UIUpdateEventListener> UIUpdateEventListener::Get(const Ref<GameObject>& go) {
  return go->GetOrAddComponent<UIUpdateEventListener>();
}

void UIUpdateEventListener::DropReferences() {
  updateEvent = nullptr;
  Super::DropReferences();
}

}  // namespace kr
