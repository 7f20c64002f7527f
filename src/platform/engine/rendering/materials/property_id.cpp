/*
 * Interns names in one process-wide table, numbering them in order of first use, so that ids
 * compare as plain integers.
 */
#include "platform/engine/rendering/materials/property_id.h"

#include <deque>
#include <unordered_map>

namespace kr {

namespace {

struct Names {
  // The map's keys are views into these strings; a deque never moves its elements when it grows at
  // the end.
  std::deque<std::string> byId = {""};
  std::unordered_map<std::string_view, int> ids = {{"", 0}};
};

Names& AllNames() {
  static Names names;
  return names;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  auto& [byId, ids] = AllNames();
  if (const auto known = ids.find(name); known != ids.end()) {
    value = known->second;
  } else {
    value = static_cast<int>(byId.size());
    ids.emplace(byId.emplace_back(name), value);
  }
}

const std::string& PropertyId::name() const {
  const auto& byId = AllNames().byId;
  // A negative number becomes huge in the cast, so it too falls back to the empty name.
  return byId[static_cast<size_t>(value) < byId.size() ? value : 0];
}

}  // namespace kr
