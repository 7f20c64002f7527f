#pragma once

#include "framework/core/resources/abstract_load_item.h"

namespace kr {

/// The load item of a built-in resource, whose `url` is its load key.
class DefaultLoadItem final : public AbstractLoadItem {
 public:
  explicit DefaultLoadItem(std::string path) : AbstractLoadItem(std::move(path)) {}

  String ToString() const override;
};

}  // namespace kr
