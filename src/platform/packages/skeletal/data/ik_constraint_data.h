#pragma once

#include "base/list.h"
#include "platform/packages/skeletal/data/bone_data.h"
#include "platform/packages/skeletal/data/constraint_data.h"

namespace kr::skeletal {

/// The part of an IK constraint that each skeleton can vary.
struct IkSettings {
  float mix = 1;
  /// A negative direction bends the second bone clockwise.
  int bendDirection = 1;
  /// Shortens a single bone whose target is too near.
  bool compress = false;
  /// Lengthens the first bone when the target is out of reach.
  bool stretch = false;
};

/// The setup values of a constraint that turns one bone, or a pair, towards a target.
class IkConstraintData : public Extends<IkConstraintData, ConstraintData> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.IkConstraintData", Module::Game);

  explicit IkConstraintData(String name) : Extends(std::move(name)) {}

  const ListRef<Ref<BoneData>> bones = New<List<Ref<BoneData>>>();
  Ref<BoneData> target;
  IkSettings settings;
  /// A single bone that is compressed or stretched changes its width to match.
  bool uniform = false;
};

}  // namespace kr::skeletal
