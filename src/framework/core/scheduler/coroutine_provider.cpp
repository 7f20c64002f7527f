/*
 * Creates the shared component on demand and keeps it in a service slot.
 */
#include "framework/core/scheduler/coroutine_provider.h"

#include "base/service.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

struct CurrentProvider {
  Ref<CoroutineProvider> instance;
};

}  // namespace

Ref<CoroutineProvider> CoroutineProvider::instance() {
  Ref<CoroutineProvider>& provider = Service<CurrentProvider>().instance;
  // The slot is held by reference, so a replacement for a destroyed provider is stored for later
  // callers too.
  if (!provider) {
    const Ref<GameObject> object = GameObject::Create("CoroutineProvider");
    KeepAcrossScenes(object);
    provider = object->AddComponent<CoroutineProvider>();
  }
  return provider;
}

}  // namespace kr
