#include "framework/components/lifecycle/mono_event_listener.h"

#include "platform/engine/scene/game_object.h"

namespace kr {

Ref<MonoEventListener> MonoEventListener::Get(const Ref<GameObject>& go) {
  return go->GetOrAddComponent<MonoEventListener>();
}

void MonoEventListener::DropReferences() {
  for (Listener* listener : {&onStart, &onFixedUpdate, &onUpdate, &onLateUpdate, &onEnable,
                             &onDisable, &onDestroy, &onBecameVisible, &onBecameInvisible}) {
    *listener = nullptr;
  }
  Super::DropReferences();
}

}  // namespace kr
