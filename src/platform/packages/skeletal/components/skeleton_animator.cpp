#include "platform/packages/skeletal/components/skeleton_animator.h"

#include <algorithm>
#include <vector>

#include "base/service.h"
#include "platform/engine/scene/game_object.h"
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

/// In no order: one that goes takes the place of the last.
struct LiveAnimators {
  std::vector<const ISkeletonAnimator*> all;

  void Remove(const ISkeletonAnimator* animator) {
    if (const auto found = std::ranges::find(all, animator); found != all.end()) {
      *found = all.back();
      all.pop_back();
    }
  }
};

/// Whether another animator that a search of the loaded scenes would find plays `state`.
bool PlayedByAnother(const ISkeletonAnimator& animator, const Ref<AnimationState>& state) {
  for (const ISkeletonAnimator* other : Service<LiveAnimators>().all) {
    if (other == &animator || other->playedState() != state) continue;
    // One that a script made with `new` is on no scene object, and so in no scene.
    const auto* component = dynamic_cast<const Component*>(other);
    if (!component || component->isDestroyed() || !component->isAttached()) continue;
    const Ref<GameObject> sceneObject = component->gameObject();
    if (sceneObject && sceneObject->scene().isLoaded()) return true;
  }
  return false;
}

}  // namespace

ISkeletonAnimator::ISkeletonAnimator() {
  Service<LiveAnimators>().all.push_back(this);
}

ISkeletonAnimator::~ISkeletonAnimator() {
  // The engine's services may have gone first.
  if (LiveAnimators* live = ExistingService<LiveAnimators>()) live->Remove(this);
}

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
  // It plays nothing more, so those that end after it in the same frame need not look at it.
  Service<LiveAnimators>().Remove(&animator);
  listeners = {};
  DropState(animator, state, made);
}

}  // namespace kr::skeletal
