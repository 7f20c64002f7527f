#pragma once

#include "platform/packages/skeletal/constraints/constraint.h"
#include "platform/packages/skeletal/data/transform_constraint_data.h"

namespace kr::skeletal {

/// Mixes a target bone's rotation, position, scale and shear into other bones.
class TransformConstraint : public Extends<TransformConstraint, Constraint, IUpdateOrderItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.TransformConstraint", Module::Game);

  TransformConstraint(const Ref<TransformConstraintData>& data, const Ref<Skeleton>& skeleton);
  /// A copy of `source` that works on the same bones of another skeleton.
  TransformConstraint(const Ref<TransformConstraint>& source, const Ref<Skeleton>& skeleton);

  Ref<TransformConstraintData> data() const { return dataAs<TransformConstraintData>(); }

  void Apply();
  void Update() override { Apply(); }
  void ResetToSetup() { settings = data()->settings; }

  Ref<Bone> target;
  TransformSettings settings;
};

}  // namespace kr::skeletal
