#pragma once

#include "platform/packages/skeletal/data/constraint_data.h"
#include "platform/packages/skeletal/pose/bone.h"

namespace kr::skeletal {

/// A rule that moves some bones of one skeleton after their world transforms were computed.
class Constraint : public Object {
 public:
  const String& name() const { return data_->name(); }
  int order() const { return data_->order; }

  String ToString() const override { return name(); }
  Object* whole() const override { return skeleton_.object(); }

  const ListOf<Bone> bones = NewListOf<Bone>();

 protected:
  Constraint(Ref<ConstraintData> data, const Ref<Skeleton>& skeleton);

  Ref<Skeleton> skeleton() const { return skeleton_.Lock(); }
  template <class Data>
  Ref<Data> dataAs() const {
    return {Unchecked{}, data_};
  }

  /// This skeleton's bone at the same index; null for null.
  Ref<Bone> OwnBone(const Ref<BoneData>& bone) const;
  Ref<Bone> OwnBone(const Ref<Bone>& bone) const { return bone ? OwnBone(bone->data()) : nullptr; }

  template <class Bones>
  void AddOwnBones(const Bones& list) {
    for (int i = 0; i < list->count(); ++i) bones->Add(OwnBone(list[i]));
  }

 private:
  Ref<ConstraintData> data_;
  WeakRef<Skeleton> skeleton_;
};

}  // namespace kr::skeletal
