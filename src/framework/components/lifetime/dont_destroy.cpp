#include "framework/components/lifetime/dont_destroy.h"

#include "platform/engine/scene/game_object.h"

namespace kr {

void DontDestroy::Awake() {
  KeepAcrossScenes(gameObject());
}

}  // namespace kr
