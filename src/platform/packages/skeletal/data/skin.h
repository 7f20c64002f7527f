#pragma once

#include "base/dictionary.h"
#include "base/list.h"
#include "platform/packages/skeletal/attachments/attachment.h"

namespace kr::skeletal {

/// Where a skin keeps an attachment: under a slot's index and a name.
class AttachmentKey {
 public:
  static constexpr TypeDecl kType = DeclareBoxedStruct("Skeletal.Skin+AttachmentKey", Module::Game);

  AttachmentKey() = default;
  AttachmentKey(int slotIndex, String name);

  int slotIndex() const { return slotIndex_; }
  const String& name() const { return name_; }

  int GetHashCode() const { return nameHash_ * 31 + slotIndex_; }
  bool operator==(const AttachmentKey&) const = default;

 private:
  int slotIndex_ = 0;
  int nameHash_ = 0;
  String name_;
};

/// A named set of attachments. Animations and slots ask for attachments by name, so changing the
/// skin changes a skeleton's looks and nothing else.
class Skin : public Extends<Skin, NamedItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Skin", Module::Game);
  using Table = Dictionary<AttachmentKey, Ref<Attachment>>;

  explicit Skin(String name) : Extends(std::move(name)) {}

  /// Adds or replaces.
  void Store(int slotIndex, String name, const Ref<Attachment>& attachment);
  Ref<Attachment> FindAttachment(int slotIndex, const String& name) const;
  void Remove(int slotIndex, String name);

  void CollectNames(int slotIndex, const ListRef<String>& names) const;
  void CollectAttachments(int slotIndex, const ListRef<Ref<Attachment>>& attachments) const;

  const Ref<Table> table = New<Table>();
};

}  // namespace kr::skeletal
