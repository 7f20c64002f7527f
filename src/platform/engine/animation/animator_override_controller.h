#pragma once

#include "base/dictionary.h"
#include "platform/engine/animation/animator_controller.h"

namespace kr {

/// Another controller's state machine with some of its clips replaced.
class AnimatorOverrideController : public Extends<AnimatorOverrideController, AnimatorController> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.AnimatorOverrideController", Module::Engine);
  static void Reflect(MemberTable& members);

  using Pair = KeyValuePair<Ref<AnimationClip>, Ref<AnimationClip>>;

  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(const Ref<AnimatorController>& overridden) {
    setController(overridden);
  }

  Ref<AnimatorController> controller() const { return controller_; }
  /// Throws for another override controller.
  void setController(const Ref<AnimatorController>& controller);

  /// Null takes the replacement away.
  void Replace(const Ref<AnimationClip>& original, const Ref<AnimationClip>& replacement);
  /// The overridden controller's clip of that name, or null.
  Ref<AnimationClip> FindOriginal(const String& name) const;

  /// Every original clip with its replacement, or with null.
  void GetOverrides(List<Pair>& overrides) const;
  void ApplyOverrides(const List<Pair>& overrides);
  /// The overridden controller's clips, replaced or not.
  int overridesCount() const;

  const AnimatorController* machine() const override;
  Ref<AnimationClip> ClipFor(const Ref<AnimationClip>& original) const override;

 private:
  Ref<AnimatorController> controller_;
  ListRef<Ref<AnimationClip>> originals_ = New<List<Ref<AnimationClip>>>();
  ListRef<Ref<AnimationClip>> replacements_ = New<List<Ref<AnimationClip>>>();
};

}  // namespace kr
