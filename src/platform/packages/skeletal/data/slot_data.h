#pragma once

#include "platform/engine/math/color.h"
#include "platform/packages/skeletal/data/bone_data.h"

namespace kr::skeletal {

/// How a slot's colours meet those behind it.
enum class BlendMode { Normal, Additive };

constexpr TypeDecl DeclareType(BlendMode) {
  return DeclareEnum("Skeletal.BlendMode", Module::Game);
}

/// The setup values of one slot, shared by every skeleton made from the same data.
class SlotData : public Extends<SlotData, NamedItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.SlotData", Module::Game);

  SlotData(int index, String name, const Ref<BoneData>& bone)
      : Extends(std::move(name)), index_(index), bone_(Required(bone, "bone")) {
    if (index < 0) throw ArgumentOutOfRangeException("A slot's index cannot be negative.");
  }

  int index() const { return index_; }
  const Ref<BoneData>& bone() const { return bone_; }

  Color tint = Color::white();
  /// What the image's black becomes, if `hasSecondColor`.
  Color secondColor = Color::black();
  bool hasSecondColor = false;
  /// Null for a slot that starts empty.
  String attachmentName;
  BlendMode blendMode = BlendMode::Normal;

 private:
  int index_;
  Ref<BoneData> bone_;
};

}  // namespace kr::skeletal
