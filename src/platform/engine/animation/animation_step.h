#pragma once

#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/log.h"

namespace kr {

/// Calls `Advance()` on the enabled components of one kind in each frame's animation phase, which
/// lies between the updates and the late updates.
template <class T>
struct AnimationStep {
  static void Add(T* component) {
    Service<AnimationStep>();
    EnabledList<T>::Add(component);
  }

  static void Remove(T* component) { EnabledList<T>::Remove(component); }

  AnimationStep() {
    Engine::AddFrameHook(FramePhase::Animation, [] {
      for (const Ref<T>& component : EnabledList<T>::All()) {
        if (component->isActiveAndEnabled()) Guarded([&] { component->Advance(); });
      }
    });
  }
};

}  // namespace kr
