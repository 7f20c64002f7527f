#pragma once

#include "platform/packages/skeletal/components/skeleton_animator.h"
#include "platform/packages/skeletal/components/skeleton_renderer.h"

namespace kr::skeletal {

/// A skeleton renderer with an animation state, which it plays in each update.
class AnimatedSkeleton : public Extends<AnimatedSkeleton, SkeletonRenderer, ISkeletonAnimator> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Scene.AnimatedSkeleton", Module::Game);
  static void Reflect(MemberTable& members);

  static Ref<AnimatedSkeleton> AddTo(const Ref<GameObject>& object,
                                     const Ref<SkeletonDataAsset>& asset);
  /// On a new scene object.
  static Ref<AnimatedSkeleton> Create(const Ref<SkeletonDataAsset>& asset);

  /// What the first track plays. Naming what it plays already changes nothing, and an empty name
  /// clears it. A name that is given before there is a skeleton is played once there is one.
  String animationName() const;
  void setAnimationName(const String& name);

  /// Clears the tracks too.
  void ClearState() override;
  void Update() override;
  void Update(float deltaTime) override;
  const Ref<AnimationState>& playedState() const override { return animationState; }

  Ref<AnimationState> animationState;
  /// Whether an animation that is started by its name loops.
  bool loop = false;
  float timeScale = 1;
  PoseListeners listeners;

 protected:
  void OnSkeletonBuilt() override;
  void DropReferences() override;

 private:
  String animationName_;
  /// The state that it made itself, which it alone may end; scripts may replace `animationState`.
  WeakRef<AnimationState> madeState_;
};

}  // namespace kr::skeletal
