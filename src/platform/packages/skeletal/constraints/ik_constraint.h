#pragma once

#include "platform/packages/skeletal/constraints/constraint.h"
#include "platform/packages/skeletal/data/ik_constraint_data.h"

namespace kr::skeletal {

/// Turns one bone to point at a target, or two so that the tip of the second lies on it.
class IkConstraint : public Extends<IkConstraint, Constraint, IUpdateOrderItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.IkConstraint", Module::Game);

  IkConstraint(const Ref<IkConstraintData>& data, const Ref<Skeleton>& skeleton);
  /// A copy of `source` that works on the same bones of another skeleton.
  IkConstraint(const Ref<IkConstraint>& source, const Ref<Skeleton>& skeleton);

  /// The target is a point in the world; a `weight` below 1 goes only part of the way.
  static void Solve(const Ref<Bone>& bone, float targetX, float targetY, bool compress,
                    bool stretch, bool uniform, float weight);
  static void Solve(const Ref<Bone>& parent, const Ref<Bone>& child, float targetX, float targetY,
                    int bendDirection, bool stretch, float weight);

  Ref<IkConstraintData> data() const { return dataAs<IkConstraintData>(); }

  void Apply();
  void Update() override { Apply(); }
  void ResetToSetup() { settings = data()->settings; }

  Ref<Bone> target;
  IkSettings settings;
};

}  // namespace kr::skeletal
