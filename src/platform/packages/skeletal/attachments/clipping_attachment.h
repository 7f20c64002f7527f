#pragma once

#include "platform/packages/skeletal/attachments/vertex_attachment.h"
#include "platform/packages/skeletal/data/slot_data.h"

namespace kr::skeletal {

/// A polygon outside of which the slots that follow its own in the draw order do not show.
class ClippingAttachment : public Extends<ClippingAttachment, VertexAttachment> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.ClippingAttachment", Module::Game);

  explicit ClippingAttachment(String name) : Extends(std::move(name)) {}

  /// The last slot that is clipped; null clips all that follow.
  Ref<SlotData> lastSlot;
};

}  // namespace kr::skeletal
