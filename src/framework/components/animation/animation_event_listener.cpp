/*
 * Finds or adds the component that receives a clip's frame events, and registers the methods that
 * take them. The events then go straight to the delegates, one for each kind of parameter.
 */
#include "framework/components/animation/animation_event_listener.h"

#include "base/members.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr {

// Clips look these methods up by name, so a name changed here no longer matches the events stored
// in them.
void AnimationEventListener::Reflect(MemberTable& members) {
  members.Method<&AnimationEventListener::VoidFrameEvent>("VoidFrameEvent");
  members.Method<&AnimationEventListener::FloatFrameEvent>("FloatFrameEvent");
  members.Method<&AnimationEventListener::IntFrameEvent>("IntFrameEvent");
  members.Method<&AnimationEventListener::StringFrameEvent>("StringFrameEvent");
  members.Method<&AnimationEventListener::ObjectFrameEvent>("ObjectFrameEvent");
}

Ref<AnimationEventListener> AnimationEventListener::Get(const Ref<GameObject>& go, bool addNew) {
  Ref<AnimationEventListener> found = go->GetComponentInChildren<AnimationEventListener>();
  if (found || !addNew) return found;

  // The search for an animator covers the object and what is below it. Without one nothing is
  // added, and the caller gets null after the error is logged.
  if (const Ref<Animator> animator = go->GetComponentInChildren<Animator>()) {
    return animator->gameObject()->AddComponent<AnimationEventListener>();
  }
  Log::Error("Can't find a child with Aniamtor.");
  return nullptr;
}

void AnimationEventListener::DropReferences() {
  onVoidFrame = nullptr;
  onFloatFrame = nullptr;
  onIntFrame = nullptr;
  onStringFrame = nullptr;
  onObjectFrame = nullptr;
  Super::DropReferences();
}

}  // namespace kr
