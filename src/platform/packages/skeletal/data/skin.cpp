/*
 * Keeps attachments in one table keyed by slot index and name. Storing, finding and removing build
 * the same kind of key, so a null name throws in all three, while the Collect methods scan the
 * whole table for a slot.
 */
#include "platform/packages/skeletal/data/skin.h"

namespace kr::skeletal {

AttachmentKey::AttachmentKey(int slotIndex, String name)
    : slotIndex_(slotIndex), nameHash_(HashValue(name)), name_(std::move(name)) {
  if (name_.isNull()) ThrowArgumentNull("name");
}

void Skin::Store(int slotIndex, String name, const Ref<Attachment>& attachment) {
  if (slotIndex < 0) throw ArgumentOutOfRangeException("A slot's index cannot be negative.");
  table->Set({slotIndex, std::move(name)}, Required(attachment, "attachment"));
}

Ref<Attachment> Skin::FindAttachment(int slotIndex, const String& name) const {
  const Ref<Attachment>* found = table->Find({slotIndex, name});
  return found ? *found : nullptr;
}

void Skin::Remove(int slotIndex, String name) {
  table->Remove({slotIndex, std::move(name)});
}

// Appends to the list without clearing it.
void Skin::CollectNames(int slotIndex, const ListRef<String>& names) const {
  Required(names, "names");
  for (const auto& [key, attachment] : table) {
    if (key.slotIndex() == slotIndex) names->Add(key.name());
  }
}

void Skin::CollectAttachments(int slotIndex, const ListRef<Ref<Attachment>>& attachments) const {
  Required(attachments, "attachments");
  for (const auto& [key, attachment] : table) {
    if (key.slotIndex() == slotIndex) attachments->Add(attachment);
  }
}

}  // namespace kr::skeletal
