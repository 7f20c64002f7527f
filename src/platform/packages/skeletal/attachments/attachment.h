/*
 * Gives whatever a slot can show a common named base, which can be constructed only through a
 * derived class.
 */
#pragma once

#include "platform/packages/skeletal/named_item.h"

namespace kr::skeletal {

/// What a slot shows.
class Attachment : public Extends<Attachment, NamedItem> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Skeletal.Attachment", Module::Game);

 protected:
  explicit Attachment(String name) : Extends(std::move(name)) {}
};

}  // namespace kr::skeletal
