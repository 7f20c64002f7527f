#pragma once

#include "platform/packages/skeletal/playback/animation_state.h"

namespace kr::skeletal {

/// A component that animates a skeleton.
class ISkeletonAnimator : public Interface<ISkeletonAnimator> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Skeletal.Scene.ISkeletonAnimator", Module::Game);

  virtual void Update(float deltaTime) = 0;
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

/// Lets go of a state that an animator drops or replaces, and of all who listen to it: a listener
/// that holds the state would otherwise keep both alive for as long as the scripts run.
void DropState(Ref<AnimationState>& state);

/// Lets go of the state of an animator that is being destroyed, and of all who listen to either.
void StopAnimating(Ref<AnimationState>& state, PoseListeners& listeners);

}  // namespace kr::skeletal
