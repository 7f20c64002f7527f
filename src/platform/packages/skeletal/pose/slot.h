#pragma once

#include "platform/packages/skeletal/attachments/attachment.h"
#include "platform/packages/skeletal/data/slot_data.h"
#include "platform/packages/skeletal/pose/bone.h"

namespace kr::skeletal {

/// One drawing place of one skeleton: it hangs on a bone and shows at most one attachment.
class Slot : public Extends<Slot> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Slot", Module::Game);

  Slot(const Ref<SlotData>& data, const Ref<Bone>& bone);
  /// A copy of `source` on another bone.
  Slot(const Ref<Slot>& source, const Ref<Bone>& bone);

  const Ref<SlotData>& data() const { return data_; }
  const String& name() const { return data_->name(); }
  const Ref<Bone>& bone() const { return bone_; }
  Ref<Skeleton> skeleton() const { return bone_->skeleton(); }

  /// Kept in the slot's data, and so shared with the same slot of other skeletons.
  bool hasSecondColor() const { return data_->hasSecondColor; }
  void setHasSecondColor(bool has) { data_->hasSecondColor = has; }

  const Ref<Attachment>& attachment() const { return attachment_; }
  /// A different attachment starts without deformation and with its time at zero.
  void setAttachment(Ref<Attachment> attachment);
  /// Shows what the skeleton's skins keep under that name, or nothing for null.
  void Show(const String& attachmentName);

  /// How long the attachment has been shown, by the skeleton's clock.
  float attachmentTime() const;
  void setAttachmentTime(float time);

  void ResetToSetup();

  String ToString() const override { return name(); }
  Object* whole() const override { return bone_->whole(); }

  Color tint;
  Color secondColor;
  /// Empty, or how far each vertex of the attachment is moved in the bone's space, as x and y.
  GrowableListRef<float> deform = New<GrowableList<float>>();

 private:
  Ref<SlotData> data_;
  Ref<Bone> bone_;
  Ref<Attachment> attachment_;
  float shownSince_ = 0;
};

}  // namespace kr::skeletal
