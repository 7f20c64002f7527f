#include "platform/packages/skeletal/components/skeleton_animator.h"

#include "platform/engine/services/log.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {

void Animate(Ref<ISkeletonAnimator> animator, Ref<Skeleton> skeleton, Ref<AnimationState> state,
             const PoseListeners& listeners, float deltaTime) {
  skeleton->Update(deltaTime);
  state->Update(deltaTime);
  state->Apply(skeleton);
  RaiseGuarded(listeners.localPosed, animator);
  skeleton->RecomputeWorldTransform();
  if (listeners.worldPosed) {
    RaiseGuarded(listeners.worldPosed, animator);
    skeleton->RecomputeWorldTransform();
  }
  RaiseGuarded(listeners.poseCompleted, animator);
}

void DropState(Ref<AnimationState>& state) {
  if (const Ref<AnimationState> stopped = std::exchange(state, nullptr)) {
    Guarded([&] { stopped->RemoveAllListeners(); });
  }
}

void StopAnimating(Ref<AnimationState>& state, PoseListeners& listeners) {
  listeners = {};
  DropState(state);
}

}  // namespace kr::skeletal
