/*
 * Plays an animation by name on a skeleton component, using track 0 of its animation state.
 * Building the skeleton creates a new state and starts the stored name; after that, the frame
 * update advances it by scaled time. Until a valid state exists, the name is only remembered.
 */
#include "platform/packages/skeletal/components/animated_skeleton.h"

#include "base/members.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"

namespace kr::skeletal {

void AnimatedSkeleton::Reflect(MemberTable& members) {
  // Registers the field itself rather than the setter, so a name stored this way starts playing in
  // OnSkeletonBuilt.
  members.Field<&AnimatedSkeleton::animationName_>("animationName");
  members.Field<&AnimatedSkeleton::loop>("loop");
  members.Field<&AnimatedSkeleton::timeScale>("timeScale");
}

Ref<AnimatedSkeleton> AnimatedSkeleton::AddTo(const Ref<GameObject>& object,
                                              const Ref<SkeletonDataAsset>& asset) {
  const auto added = object->AddComponent<AnimatedSkeleton>();
  // The asset must be set before Initialize, because OnSkeletonBuilt reads it.
  added->skeletonAsset = asset;
  added->Initialize(false);
  return added;
}

Ref<AnimatedSkeleton> AnimatedSkeleton::Create(const Ref<SkeletonDataAsset>& asset) {
  if (asset) asset->GetSkeletonData(true);  // A damaged file must leave no object behind.
  return AddTo(GameObject::Create("Skeleton"), asset);
}

String AnimatedSkeleton::animationName() const {
  // Once a state exists, the answer is what track 0 holds now, which may differ from the stored
  // name.
  if (!valid || !animationState) return animationName_;
  const Ref<TrackEntry> current = animationState->CurrentEntry(0);
  return current ? current->animation()->name() : nullptr;
}

void AnimatedSkeleton::setAnimationName(const String& name) {
  const Ref<AnimationState> state = valid ? animationState : nullptr;
  // Looked up before the name is stored, so an exception here would change nothing.
  const Ref<Animation> animation =
      state && !name.empty() ? state->data()->AnimationNamed(name) : nullptr;
  animationName_ = name;
  if (!state) return;
  if (!animation) return state->ClearTrack(0);

  // Setting the same animation with the same loop flag lets it run on instead of restarting it.
  const Ref<TrackEntry> current = state->CurrentEntry(0);
  if (!current || current->animation() != animation || current->loop != loop)
    state->Play(0, animation, loop);
}

void AnimatedSkeleton::OnSkeletonBuilt() {
  DropState(*this, animationState, madeState_);
  animationState = New<AnimationState>(skeletonAsset->GetAnimationStateData());
  madeState_ = animationState;
  if (animationName_.empty()) return;
  animationState->Play(0, animationName_, loop);
  // Applies the animation at once with no time passed, rather than waiting for the next frame.
  Update(0);
}

void AnimatedSkeleton::ClearState() {
  Super::ClearState();
  if (animationState) animationState->ClearTracks();
}

void AnimatedSkeleton::Update() {
  Update(Time::deltaTime());
}

void AnimatedSkeleton::Update(float deltaTime) {
  // A frame of 0.02 seconds at a time scale of 0.5 advances the animation by 0.01.
  if (valid && animationState)
    Animate(this, skeleton, animationState, listeners, deltaTime * timeScale);
}

void AnimatedSkeleton::DropReferences() {
  // Comes before the base class drops its references, while this object's state and listeners are
  // still at hand.
  StopAnimating(*this, animationState, madeState_, listeners);
  Super::DropReferences();
}

}  // namespace kr::skeletal
