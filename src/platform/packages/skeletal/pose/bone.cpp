#include "platform/packages/skeletal/pose/bone.h"

#include "base/service.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

struct WorldAxes {
  bool yDown = false;
};

/// What is left of a parent's axes, given in the skeleton's space, under a transform mode.
Affine Filtered(const Affine& parent, TransformMode mode) {
  const Vector2 heading = DirectionAt(AngleOf(parent.xAxis()));
  switch (mode) {
    case TransformMode::PositionOnly:
      return {};
    case TransformMode::WithoutRotation:
      return {.a = parent.xAxis().magnitude(), .d = parent.yAxis().magnitude()};
    case TransformMode::WithoutScale:
      return Affine::FromAxes(heading, LeftOf(heading) * Math::Sign(parent.determinant()));
    case TransformMode::RotationOnly:
      return Affine::FromAxes(heading, LeftOf(heading));
    default:
      return parent;
  }
}

}  // namespace

Bone::Bone(const Ref<BoneData>& data, const Ref<Skeleton>& skeleton, Ref<Bone> parent)
    : local(Required(data, "data")->setup),
      applied(local),
      data_(data),
      skeleton_(Required(skeleton, "skeleton")),
      parent_(std::move(parent)),
      depth_(parent_ ? parent_->depth_ + 1 : 0) {
  skeleton->Enrol(*this);
}

bool Bone::yDown() {
  return Service<WorldAxes>().yDown;
}

void Bone::setYDown(bool down) {
  Service<WorldAxes>().yDown = down;
}

void Bone::RecomputeWorldTransform(float x, float y, float rotation, float scaleX, float scaleY,
                                   float shearX, float shearY) {
  Adopt({x, y, rotation, scaleX, scaleY, shearX, shearY});
}

void Bone::PositionToLocal(float worldX, float worldY, Out<float> localX, Out<float> localY) const {
  const Vector2 point = world_.Inverse().MapPoint({worldX, worldY});
  localX = point.x;
  localY = point.y;
}

void Bone::PositionToWorld(float localX, float localY, Out<float> worldX, Out<float> worldY) const {
  const Vector2 point = world_.MapPoint({localX, localY});
  worldX = point.x;
  worldY = point.y;
}

float Bone::RotationToLocal(float worldRotation) const {
  const Vector2 axis = InheritedFrame().Inverse().MapDirection(DirectionAt(worldRotation));
  return AngleOf(axis * Math::Sign(applied.scaleX)) - applied.shearX;
}

float Bone::RotationToWorld(float localRotation) const {
  const Vector2 axis = DirectionAt(localRotation + applied.shearX) * Math::Sign(applied.scaleX);
  return AngleOf(InheritedFrame().MapDirection(axis));
}

void Bone::RotateInWorld(float degrees) {
  PlaceInWorld(world_.Turned(degrees));
  Settle();
}

float Bone::worldToLocalRotationX() const {
  return AngleOf(ParentWorld().Inverse().MapDirection(world_.xAxis()));
}

float Bone::worldToLocalRotationY() const {
  return AngleOf(ParentWorld().Inverse().MapDirection(world_.yAxis()));
}

Affine Bone::InheritedFrame() const {
  return InheritedFrom(ParentWorld()).WithOrigin(world_.origin());
}

void Bone::Adopt(const LocalPose& pose) {
  const Affine parentWorld = ParentWorld();
  world_ = (InheritedFrom(parentWorld) * Affine::From(pose))
               .WithOrigin(parentWorld.MapPoint({pose.x, pose.y}));
  applied = pose;
  ++revision_;
  MarkSettled();
}

void Bone::PlaceInWorld(const Affine& world) {
  world_ = world;
  ++revision_;
  placed_ = true;
}

void Bone::Settle() {
  if (placed_) {
    const Affine parentWorld = ParentWorld();
    const Vector2 position = parentWorld.Inverse().MapPoint(world_.origin());
    applied = (InheritedFrom(parentWorld).Inverse() * world_).WithOrigin(position).ToPose();
    MarkSettled();
  } else if (parent_ && parent_->revision_ != parentRevision_) {
    Adopt(applied);
  }
}

Affine Bone::ParentWorld() const {
  return parent_ ? parent_->world_ : skeleton()->Placement();
}

Affine Bone::InheritedFrom(const Affine& parentWorld) const {
  if (data_->transformMode == TransformMode::Everything) return parentWorld;
  const Affine placement = skeleton()->Placement();
  return placement * Filtered(placement.Inverse() * parentWorld, data_->transformMode);
}

void Bone::MarkSettled() {
  placed_ = false;
  if (parent_) parentRevision_ = parent_->revision_;
}

}  // namespace kr::skeletal
