#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/rendering/materials/property_id.h"

namespace kr {

/// The shader keywords that are on, for a material or for everything, and the passes (by tag) that
/// a material leaves out.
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

  bool IsPassEnabled(PropertyId tag) const {
    return std::ranges::find(passesOff_, tag) == passesOff_.end();
  }
  void SetPassEnabled(PropertyId tag, bool on) {
    std::erase(passesOff_, tag);
    if (!on) passesOff_.push_back(tag);
  }

 private:
  std::vector<PropertyId> keywords_;
  std::vector<PropertyId> passesOff_;
};

}  // namespace kr
