#pragma once

#include <vector>

#include "platform/engine/rendering/materials/property_id.h"

namespace kr {

/// The shader keywords that are on, for a material or for everything.
class KeywordSet {
 public:
  bool Contains(PropertyId keyword) const {
    for (PropertyId member : keywords_) {
      if (member == keyword) return true;
    }
    return false;
  }

  void Set(PropertyId keyword, bool on) {
    if (!on) {
      std::erase(keywords_, keyword);
    } else if (!Contains(keyword)) {
      keywords_.push_back(keyword);
    }
  }

  const std::vector<PropertyId>& all() const { return keywords_; }

 private:
  std::vector<PropertyId> keywords_;
};

}  // namespace kr
