#pragma once

#include "platform/packages/skeletal/data/constraint_data.h"
#include "platform/packages/skeletal/data/slot_data.h"

namespace kr::skeletal {

/// Whether a position is a distance, or a part of the path's length from 0 to 1.
enum class PositionMode { Fixed, Percent };
/// Whether the spacing is a gap after each bone, a distance, or a part of the path's length.
enum class SpacingMode { Length, Fixed, Percent };
/// Whether a bone lies along the path, points at the next one, or is also scaled to reach it.
enum class RotateMode { Tangent, Chain, ChainWithScale };

constexpr TypeDecl DeclareType(PositionMode) {
  return DeclareEnum("Skeletal.PositionMode", Module::Game);
}
constexpr TypeDecl DeclareType(SpacingMode) {
  return DeclareEnum("Skeletal.SpacingMode", Module::Game);
}
constexpr TypeDecl DeclareType(RotateMode) {
  return DeclareEnum("Skeletal.RotateMode", Module::Game);
}

/// The part of a path constraint that each skeleton can vary.
struct PathSettings {
  float position = 0;
  float spacing = 0;
  float rotateMix = 1;
  float translateMix = 1;
};

/// The setup values of a constraint that lines bones up along the path that a slot shows.
class PathConstraintData : public Extends<PathConstraintData, ConstraintData> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.PathConstraintData", Module::Game);

  explicit PathConstraintData(String name) : Extends(std::move(name)) {}

  const ListOf<BoneData> bones = NewListOf<BoneData>();
  Ref<SlotData> target;
  PositionMode positionMode = PositionMode::Fixed;
  SpacingMode spacingMode = SpacingMode::Length;
  RotateMode rotateMode = RotateMode::Tangent;
  float offsetRotation = 0;
  PathSettings settings;
};

}  // namespace kr::skeletal
