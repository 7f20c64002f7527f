#pragma once

#include "platform/packages/skeletal/attachments/clipping_attachment.h"
#include "platform/packages/skeletal/pose/slot.h"

namespace kr::skeletal {

/// Follows a draw order and knows which clipping attachment holds at each slot. Clippings do not
/// nest: one that comes while another holds is passed over.
class ClippingSpan {
 public:
  /// The clipping that holds, or null.
  const ClippingAttachment* active() const { return active_; }

  /// True if the slot starts a clipping.
  bool Enter(const Slot& slot) {
    if (active_) return false;
    active_ = Cast<ClippingAttachment>(slot.attachment().get());
    return active_;
  }

  void Leave(const Slot& slot) {
    if (active_ && active_->lastSlot == slot.data()) active_ = nullptr;
  }

 private:
  const ClippingAttachment* active_ = nullptr;
};

}  // namespace kr::skeletal
