#pragma once

#include "base/out.h"
#include "platform/packages/skeletal/data/bone_data.h"
#include "platform/packages/skeletal/pose/update_order_item.h"

namespace kr::skeletal {

class Skeleton;

/// One posed bone of one skeleton. Animations and scripts write `local`; recomputing gives the
/// world transform, which constraints may then change.
///
/// A bone owns its parent but not its skeleton, which empties the lists of children when it goes.
class Bone : public Extends<Bone, Object, IUpdateOrderItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Bone", Module::Game);

  Bone(const Ref<BoneData>& data, const Ref<Skeleton>& skeleton, Ref<Bone> parent);

  /// Whether the world's y axis points down, for every skeleton.
  static bool yDown();
  static void setYDown(bool down);

  const Ref<BoneData>& data() const { return data_; }
  const String& name() const { return data_->name(); }
  Ref<Skeleton> skeleton() const { return skeleton_.Lock(); }
  const Ref<Bone>& parent() const { return parent_; }
  /// The number of ancestors.
  int depth() const { return depth_; }
  const Affine& world() const { return world_; }

  void Update() override { RecomputeWorldTransform(); }
  void RecomputeWorldTransform() { Adopt(local); }
  void RecomputeWorldTransform(float x, float y, float rotation, float scaleX, float scaleY,
                               float shearX, float shearY);
  void ResetToSetup() { local = data_->setup; }

  void PositionToLocal(float worldX, float worldY, Out<float> localX, Out<float> localY) const;
  void PositionToWorld(float localX, float localY, Out<float> worldX, Out<float> worldY) const;
  /// The local rotation with which the x axis would point at that angle in the world.
  float RotationToLocal(float worldRotation) const;
  float RotationToWorld(float localRotation) const;
  /// Turns the world transform alone; the next recomputation undoes it.
  void RotateInWorld(float degrees);

  float worldRotationX() const { return AngleOf(world_.xAxis()); }
  float worldRotationY() const { return AngleOf(world_.yAxis()); }
  float worldScaleX() const { return world_.xAxis().magnitude(); }
  float worldScaleY() const { return world_.yAxis().magnitude(); }
  /// The angles of the two world axes as the parent sees them.
  float worldToLocalRotationX() const;
  float worldToLocalRotationY() const;

  String ToString() const override { return name(); }
  Object* whole() const override { return skeleton_.object(); }

  // For constraints, which end their work with `Skeleton::SettleBones`.

  /// The space in which the rotation, scale and shear of a pose are read, at the bone's position.
  Affine InheritedFrame() const;
  /// Makes `pose` the applied one and computes the world transform from it.
  void Adopt(const LocalPose& pose);
  /// Sets the world transform; the applied pose follows when the bone settles.
  void PlaceInWorld(const Affine& world);
  /// Brings the applied pose and the world transform back in line after this bone was placed or
  /// its parent moved. The parent must have settled.
  void Settle();

  LocalPose local;
  /// The pose behind the present world transform, the work of constraints included.
  LocalPose applied;
  const ListOf<Bone> children = NewListOf<Bone>();

 private:
  Affine ParentWorld() const;
  Affine InheritedFrom(const Affine& parentWorld) const;
  void MarkSettled();

  Ref<BoneData> data_;
  WeakRef<Skeleton> skeleton_;
  Ref<Bone> parent_;
  int depth_;
  Affine world_;
  /// Counts the changes of `world_`, so that children can tell when they are behind.
  unsigned revision_ = 0;
  unsigned parentRevision_ = 0;
  bool placed_ = false;
};

}  // namespace kr::skeletal
