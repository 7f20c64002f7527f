#pragma once

#include "platform/packages/skeletal/data/bone_data.h"
#include "platform/packages/skeletal/data/constraint_data.h"

namespace kr::skeletal {

/// How far each part of a pose follows the target, from 0 to 1.
struct TransformSettings {
  float rotateMix = 1;
  float translateMix = 1;
  float scaleMix = 1;
  float shearMix = 1;
};

/// The setup values of a constraint that makes bones copy a target's pose.
class TransformConstraintData : public Extends<TransformConstraintData, ConstraintData> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.TransformConstraintData", Module::Game);

  explicit TransformConstraintData(String name) : Extends(std::move(name)) {}

  const ListOf<BoneData> bones = NewListOf<BoneData>();
  Ref<BoneData> target;
  TransformSettings settings;
  /// Added to the target's pose. Its x shear is not used.
  LocalPose offset{.scaleX = 0, .scaleY = 0};
  /// The target's pose is laid on top of each bone's own instead of replacing it.
  bool relative = false;
  /// Poses are compared in their parents' spaces instead of in the skeleton's.
  bool local = false;
};

}  // namespace kr::skeletal
