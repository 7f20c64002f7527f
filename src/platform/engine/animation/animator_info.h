#pragma once

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/animation/animator_records.h"

namespace kr {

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
