#pragma once

#include "platform/packages/skeletal/playback/animation_state.h"

namespace kr::skeletal {

/// A component that animates a skeleton.
class ISkeletonAnimator : public Interface<ISkeletonAnimator> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Skeletal.Scene.ISkeletonAnimator", Module::Game);

  /// Each animator is listed while it lives, so that a state that one drops is looked for among
  /// the others alone, and not among every object of the engine.
  ISkeletonAnimator();
  ISkeletonAnimator(const ISkeletonAnimator&) = delete;
  ISkeletonAnimator& operator=(const ISkeletonAnimator&) = delete;
  ~ISkeletonAnimator() override;

  virtual void Update(float deltaTime) = 0;
  /// The state that it plays, if any.
  virtual const Ref<AnimationState>& playedState() const = 0;
};

using PoseListener =
    NamedDelegate<"Skeletal.Scene.PoseListener", Module::Game, void(Ref<ISkeletonAnimator>)>;

/// The moments in each update at which scripts can step in.
struct PoseListeners {
  /// The animations have set the local pose.
  PoseListener localPosed;
  /// The world transforms are known; they are computed again afterwards.
  PoseListener worldPosed;
  /// The pose is final.
  PoseListener poseCompleted;
};

/// One update of an animator. Its parts are taken by value because any listener may destroy it.
void Animate(Ref<ISkeletonAnimator> animator, Ref<Skeleton> skeleton, Ref<AnimationState> state,
             const PoseListeners& listeners, float deltaTime);

/// Lets go of a state that `animator` drops or replaces. A state that it made and that no other
/// animator plays is gone, so all who listen to it are let go of too: a listener that holds the
/// state would otherwise keep both alive for as long as the scripts run. A state that a script gave
/// it, or that another animator still plays, is in use and keeps its listeners.
void DropState(const ISkeletonAnimator& animator, Ref<AnimationState>& state,
               const WeakRef<AnimationState>& made);

/// Lets go of the state of an animator that is being destroyed, as `DropState` does, and of all who
/// listen to the animator.
void StopAnimating(const ISkeletonAnimator& animator, Ref<AnimationState>& state,
                   const WeakRef<AnimationState>& made, PoseListeners& listeners);

}  // namespace kr::skeletal
