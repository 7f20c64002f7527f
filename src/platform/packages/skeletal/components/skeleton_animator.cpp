#include "platform/packages/skeletal/components/skeleton_animator.h"

#include "platform/engine/scene/engine_object.h"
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

namespace {

bool PlayedByAnother(const ISkeletonAnimator& animator, const Ref<AnimationState>& state) {
  for (const Ref<EngineObject>& object :
       EngineObject::FindObjectsOfType(TypeOf<ISkeletonAnimator>(), true)) {
    const auto other = Cast<ISkeletonAnimator>(object);
    if (other.get() != &animator && other->playedState() == state) return true;
  }
  return false;
}

}  // namespace

void DropState(const ISkeletonAnimator& animator, Ref<AnimationState>& state,
               const WeakRef<AnimationState>& made) {
  const Ref<AnimationState> dropped = std::exchange(state, nullptr);
  if (!dropped || dropped != made.Lock()) return;
  // Another animator that plays it would own it too; the search is only for such a state.
  if (dropped->ownerCount() > 1 && PlayedByAnother(animator, dropped)) return;
  Guarded([&] { dropped->RemoveAllListeners(); });
}

void StopAnimating(const ISkeletonAnimator& animator, Ref<AnimationState>& state,
                   const WeakRef<AnimationState>& made, PoseListeners& listeners) {
  listeners = {};
  DropState(animator, state, made);
}

}  // namespace kr::skeletal
