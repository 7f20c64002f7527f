#pragma once

#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/log.h"

namespace kr {

/// Calls `Advance()` on the enabled components of one kind in each frame's animation phase, which
/// lies between the updates and the late updates. A kind with `stepsWithPhysics()` is advanced in
/// each fixed step instead, while that says so.
template <class T>
struct AnimationStep {
  static void Add(T* component) {
    Service<AnimationStep>();
    EnabledList<T>::Add(component);
  }

  static void Remove(T* component) { EnabledList<T>::Remove(component); }

  AnimationStep() {
    Engine::AddFrameHook(FramePhase::Animation, [] { AdvanceAll(/*inFixedStep=*/false); });
    if constexpr (kMayStepWithPhysics) {
      Engine::AddFrameHook(FramePhase::FixedStep, [] { AdvanceAll(/*inFixedStep=*/true); });
    }
  }

 private:
  static constexpr bool kMayStepWithPhysics = requires(const T& each) { each.stepsWithPhysics(); };

  static bool StepsIn(const T& component, bool inFixedStep) {
    if constexpr (kMayStepWithPhysics) {
      return component.stepsWithPhysics() == inFixedStep;
    } else {
      return !inFixedStep;
    }
  }

  static void AdvanceAll(bool inFixedStep) {
    const auto stepsNow = [inFixedStep](const T& each) { return StepsIn(each, inFixedStep); };
    // Fixed steps come often, and few components follow them.
    if (inFixedStep && !EnabledList<T>::Any(stepsNow)) return;
    for (const Ref<T>& component : EnabledList<T>::All()) {
      if (component->isActiveAndEnabled() && StepsIn(*component, inFixedStep))
        Guarded([&] { component->Advance(); });
    }
  }
};

}  // namespace kr
