#pragma once

#include "base/type_decl.h"

namespace kr {

class MemberTable;

/// Which of a key's tangents reach as far as their weight says, instead of a third of the way.
enum class WeightedMode { None, In, Out, Both };

constexpr TypeDecl DeclareType(WeightedMode) {
  return DeclareEnum("Engine.WeightedMode", Module::Engine);
}

/// A point of an `AnimationCurve`. Tangents are slopes; an infinite one makes a step.
struct Keyframe {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Keyframe", Module::Engine);
  static void Reflect(MemberTable& members);

  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  WeightedMode weightedMode = WeightedMode::None;
  float inWeight = 0;
  float outWeight = 0;

  constexpr bool operator==(const Keyframe&) const = default;
};

}  // namespace kr
