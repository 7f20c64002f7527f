/*
 * Plays another controller's state machine with some of its clips swapped. Two parallel lists hold
 * the swaps: the replacement for an original sits at the same index, and null there means that the
 * original plays. `machine` hands out the wrapped controller's states, and `ClipFor` translates
 * each of their clips on lookup, so the wrapped controller is never changed.
 */
#include "platform/engine/animation/animator_override_controller.h"

#include "base/members.h"

namespace kr {

void AnimatorOverrideController::Reflect(MemberTable& members) {
  members.Field<&AnimatorOverrideController::controller_>("controller");
  members.Field<&AnimatorOverrideController::originals_>("originals");
  members.Field<&AnimatorOverrideController::replacements_>("replacements");
}

void AnimatorOverrideController::setController(const Ref<AnimatorController>& controller) {
  // `machine` goes only one step down, so a nested override would offer its own state list instead
  // of the one it wraps.
  if (Cast<AnimatorOverrideController>(controller).get()) {
    throw ArgumentException("An override controller cannot override another.");
  }
  controller_ = controller;
}

void AnimatorOverrideController::Replace(const Ref<AnimationClip>& original,
                                         const Ref<AnimationClip>& replacement) {
  if (!original) ThrowArgumentNull("original");
  // An original is listed once, so replacing it again overwrites its entry. With originals at 3
  // and replacements at 2, the loop below adds one null before index 2 is set.
  if (!originals_->Contains(original)) originals_->Add(original);
  while (replacements_->count() < originals_->count()) replacements_->Add(nullptr);
  replacements_->Set(originals_->IndexOf(original), replacement);
}

Ref<AnimationClip> AnimatorOverrideController::FindOriginal(const String& name) const {
  for (const Ref<AnimationClip>& clip : controller_->animationClips()) {
    if (clip->name() == name) return clip;
  }
  return nullptr;
}

void AnimatorOverrideController::GetOverrides(List<Pair>& overrides) const {
  overrides.Clear();
  for (const Ref<AnimationClip>& original : controller_->animationClips()) {
    const Ref<AnimationClip> played = ClipFor(original);
    // A clip that plays as itself is reported with null, which `ApplyOverrides` accepts back as
    // "not replaced".
    overrides.Add({original, played == original ? nullptr : played});
  }
}

int AnimatorOverrideController::overridesCount() const {
  return controller_ ? controller_->animationClips().length() : 0;
}

// Originals that the list leaves out keep their replacements, and a later pair for the same
// original wins.
void AnimatorOverrideController::ApplyOverrides(const List<Pair>& overrides) {
  for (const Pair& pair : overrides) Replace(pair.key, pair.value);
}

const AnimatorController* AnimatorOverrideController::machine() const {
  return controller_ ? controller_.get() : nullptr;
}

Ref<AnimationClip> AnimatorOverrideController::ClipFor(const Ref<AnimationClip>& original) const {
  const int index = originals_->IndexOf(original);
  // The lists are reflected separately, so the index is checked against the second one's length
  // too.
  const bool isReplaced = index >= 0 && index < replacements_->count() && replacements_[index];
  return isReplaced ? replacements_[index] : original;
}

}  // namespace kr
