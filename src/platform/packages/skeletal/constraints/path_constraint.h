#pragma once

#include "platform/packages/skeletal/constraints/constraint.h"
#include "platform/packages/skeletal/data/path_constraint_data.h"
#include "platform/packages/skeletal/geometry/measured_path.h"
#include "platform/packages/skeletal/pose/slot.h"

namespace kr::skeletal {

/// Lines bones up along the path that a slot shows. Does nothing while it shows anything else.
class PathConstraint : public Extends<PathConstraint, Constraint, IUpdateOrderItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.PathConstraint", Module::Game);

  PathConstraint(const Ref<PathConstraintData>& data, const Ref<Skeleton>& skeleton);
  /// A copy of `source` that works on the same bones and slot of another skeleton.
  PathConstraint(const Ref<PathConstraint>& source, const Ref<Skeleton>& skeleton);

  Ref<PathConstraintData> data() const { return dataAs<PathConstraintData>(); }

  void Apply();
  void Update() override { Apply(); }
  void ResetToSetup() { settings = data()->settings; }

  Ref<Slot> target;
  PathSettings settings;

 private:
  Ref<Slot> OwnSlot(const Ref<SlotData>& slot) const;
  float StepAfter(const Bone& bone, SpacingMode mode) const;
  void Place(Bone& bone, float distance, float step, const PathConstraintData& setup) const;

  std::vector<Vector2> points_;
  MeasuredPath path_;
};

}  // namespace kr::skeletal
