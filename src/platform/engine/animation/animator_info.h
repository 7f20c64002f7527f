#pragma once

#include "platform/engine/animation/animation_clip.h"

// What an animator reports about itself. Names travel as hashes.

namespace kr {

/// The same for every run and machine.
int AnimatorHash(std::string_view name);

struct AnimatorStateInfo {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.AnimatorStateInfo", Module::Engine);

  bool IsName(std::string_view name) const { return nameHash == AnimatorHash(name); }
  bool IsTag(std::string_view tag) const { return tagHash == AnimatorHash(tag); }
  bool loop() const { return loopFlag != 0; }
  /// States are named without a path here, so the short name is the whole name.
  int shortNameHash() const { return nameHash; }

  int nameHash = 0;
  int tagHash = 0;
  /// The number of runs so far: its fraction is the place within the current one.
  float normalizedTime = 0;
  float length = 0;
  float speed = 0;
  int loopFlag = 0;
  /// The animator's own speed when the state was read, by which the state's is multiplied.
  float speedMultiplier = 0;
};

struct AnimatorClipInfo {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.AnimatorClipInfo", Module::Engine);

  Ref<AnimationClip> clip() const;

  int clipId = 0;
  float weight = 0;
};

struct AnimatorTransitionInfo {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.AnimatorTransitionInfo", Module::Engine);

  /// A transition's name is "From -> To".
  bool IsName(std::string_view name) const { return nameHash == AnimatorHash(name); }
  /// Transitions carry no name of their own, so their user name is also "From -> To".
  bool IsUserName(std::string_view name) const { return userNameHash == AnimatorHash(name); }
  /// Transitions are named without a path here, so the full name is the name.
  int fullPathHash() const { return nameHash; }

  int nameHash = 0;
  float duration = 0;
  float normalizedTime = 0;
  bool fromAnyState = false;
  int userNameHash = 0;
  /// The name of the state being entered.
  int destinationHash = 0;
};

}  // namespace kr
