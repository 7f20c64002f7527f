#pragma once

#include "platform/packages/skeletal/named_item.h"

namespace kr::skeletal {

/// What the setup values of every kind of constraint have in common.
class ConstraintData : public NamedItem {
 public:
  using NamedItem::NamedItem;

  /// A skeleton applies its constraints from the lowest order to the highest.
  int order = 0;
};

}  // namespace kr::skeletal
