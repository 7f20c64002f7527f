#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/type_decl.h"

// What an animator reports about its states and clips. Names travel as hashes.

namespace kr {

class AnimationClip;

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

}  // namespace kr
