#include "framework/components/lifecycle/mono_visible_event_listener.h"

#include "platform/engine/scene/game_object.h"

namespace kr {

Ref<MonoVisibleEventListener> MonoVisibleEventListener::Get(const Ref<GameObject>& go) {
  return go->GetOrAddComponent<MonoVisibleEventListener>();
}

void MonoVisibleEventListener::DropReferences() {
  for (Listener* listener : {&onEnable, &onDisable, &onDestroy}) *listener = nullptr;
  Super::DropReferences();
}

}  // namespace kr
