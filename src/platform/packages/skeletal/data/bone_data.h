#pragma once

#include "platform/packages/skeletal/geometry/affine.h"
#include "platform/packages/skeletal/named_item.h"

namespace kr::skeletal {

/// What a bone takes over from its parent's world transform. Its position always follows, and so
/// does the skeleton's own scale.
enum class TransformMode { Everything, PositionOnly, WithoutRotation, WithoutScale, RotationOnly };

constexpr TypeDecl DeclareType(TransformMode) {
  return DeclareEnum("Skeletal.TransformMode", Module::Game);
}

/// The setup values of one bone, shared by every skeleton made from the same data.
class BoneData : public Extends<BoneData, NamedItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.BoneData", Module::Game);

  BoneData(int index, String name, Ref<BoneData> parent)
      : Extends(std::move(name)), index_(index), parent_(std::move(parent)) {
    if (index < 0) throw ArgumentOutOfRangeException("A bone's index cannot be negative.");
  }

  int index() const { return index_; }
  const Ref<BoneData>& parent() const { return parent_; }

  float length = 0;
  LocalPose setup;
  TransformMode transformMode = TransformMode::Everything;

 private:
  int index_;
  Ref<BoneData> parent_;
};

}  // namespace kr::skeletal
