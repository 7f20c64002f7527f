#include "platform/packages/skeletal/pose/slot.h"

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {

Slot::Slot(const Ref<SlotData>& data, const Ref<Bone>& bone)
    : data_(Required(data, "data")), bone_(Required(bone, "bone")) {
  ResetToSetup();
}

Slot::Slot(const Ref<Slot>& source, const Ref<Bone>& bone)
    : data_(Required(source, "source")->data_),
      bone_(Required(bone, "bone")),
      attachment_(source->attachment_),
      shownSince_(source->shownSince_) {
  tint = source->tint;
  secondColor = source->secondColor;
  deform->Assign(source->deform->view());
}

void Slot::setAttachment(Ref<Attachment> attachment) {
  if (attachment == attachment_) return;
  setAttachmentTime(0);
  attachment_ = std::move(attachment);
  if (deform) deform->Clear(false);
}

void Slot::Show(const String& attachmentName) {
  setAttachment(attachmentName.isNull()
                    ? nullptr
                    : skeleton()->FindAttachment(data_->index(), attachmentName));
}

float Slot::attachmentTime() const {
  return skeleton()->time - shownSince_;
}

void Slot::setAttachmentTime(float time) {
  shownSince_ = skeleton()->time - time;
}

void Slot::ResetToSetup() {
  tint = data_->tint;
  secondColor = data_->secondColor;
  Show(data_->attachmentName);
  if (deform) deform->Clear(false);
}

}  // namespace kr::skeletal
