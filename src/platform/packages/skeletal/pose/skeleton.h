#pragma once

#include "platform/packages/skeletal/constraints/ik_constraint.h"
#include "platform/packages/skeletal/constraints/path_constraint.h"
#include "platform/packages/skeletal/constraints/transform_constraint.h"
#include "platform/packages/skeletal/data/skeleton_data.h"

namespace kr::skeletal {

/// One posed instance of a skeleton data. It owns its bones, slots and constraints.
///
/// World transforms are computed in update order: every bone, parents first, and then each
/// constraint, which carries the descendants of the bones that it moves along with them.
class Skeleton : public Extends<Skeleton> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Skeleton", Module::Game);

  explicit Skeleton(const Ref<SkeletonData>& data);
  ~Skeleton() override;

  const Ref<SkeletonData>& data() const { return data_; }
  Ref<Bone> rootBone() const { return bones->count() == 0 ? nullptr : bones[0]; }

  /// Needed after bones or constraints were added or removed, or an order changed.
  void RebuildUpdateOrder();
  void RecomputeWorldTransform();
  /// The same, with the whole skeleton hanging on `parent`, a bone of another one.
  void RecomputeWorldTransform(const Ref<Bone>& parent);

  void ResetToSetup();
  /// Constraints too.
  void ResetBonesToSetup();
  /// The draw order too.
  void ResetSlotsToSetup();

  Ref<Bone> FindBone(const String& name) const { return FindNamed(bones, name); }
  int IndexOfBone(const String& name) const { return IndexOfNamed(bones, name); }
  Ref<Slot> FindSlot(const String& name) const { return FindNamed(slots, name); }
  int IndexOfSlot(const String& name) const { return IndexOfNamed(slots, name); }
  Ref<IkConstraint> FindIkConstraint(const String& name) const {
    return FindNamed(ikConstraints, name);
  }
  Ref<TransformConstraint> FindTransformConstraint(const String& name) const {
    return FindNamed(transformConstraints, name);
  }
  Ref<PathConstraint> FindPathConstraint(const String& name) const {
    return FindNamed(pathConstraints, name);
  }

  /// Sets `skin`, and gives each slot the new skin's version of what it shows.
  void ChangeSkin(const Ref<Skin>& newSkin);
  void ChangeSkin(const String& skinName);

  /// Looks in the skin, then in the default skin.
  Ref<Attachment> FindAttachment(int slotIndex, const String& name) const;
  Ref<Attachment> FindAttachment(const String& slotName, const String& name) const;
  /// A null `name` empties the slot. Throws if the slot or the attachment does not exist.
  void ShowAttachment(const String& slotName, const String& name);

  void Update(float deltaTime) { time += deltaTime; }

  /// The box around every image shown, all zero if there is none. `buffer` is scratch space, and
  /// is replaced if it is null or too short.
  void ComputeBounds(Out<float> left, Out<float> bottom, Out<float> width, Out<float> height,
                     Array<float>& buffer) const;

  /// Maps the skeleton's own space into the world.
  Affine Placement() const;
  /// Lets every bone catch up with what a constraint did to it or to its ancestors.
  void SettleBones();

  const ListOf<Bone> bones = NewListOf<Bone>();
  const ListOf<IUpdateOrderItem> updateOrder = NewListOf<IUpdateOrderItem>();
  const ListOf<Slot> slots = NewListOf<Slot>();
  /// The slots from back to front.
  const ListOf<Slot> drawOrder = NewListOf<Slot>();
  const ListOf<IkConstraint> ikConstraints = NewListOf<IkConstraint>();
  const ListOf<TransformConstraint> transformConstraints = NewListOf<TransformConstraint>();
  const ListOf<PathConstraint> pathConstraints = NewListOf<PathConstraint>();
  Ref<Skin> skin;
  Color tint = Color::white();
  float time = 0;
  float x = 0;
  float y = 0;
  float scaleX = 1;
  float scaleY = 1;

 private:
  friend class Bone;

  void Enrol(Bone& bone);
  void CreateBones();
  void RunUpdateOrder();

  Ref<SkeletonData> data_;
  std::vector<Ref<Bone>> parentsFirst_;
  /// Every bone that was made for this skeleton, whichever lists it is in.
  std::vector<WeakRef<Bone>> enrolled_;
  /// The world transform of the bone that the last recomputation hung the skeleton on.
  std::optional<Affine> anchor_;
};

}  // namespace kr::skeletal
