#pragma once

#include <vector>

namespace kr {

/// The entries of an authored array or list that exist, copied so that callbacks may change the
/// original. A missing array has none.
template <class Items>
auto LiveItems(const Items& items) {
  std::vector<std::decay_t<decltype(*items.begin())>> live;
  if (!items) return live;
  for (const auto& item : items) {
    if (item) live.push_back(item);
  }
  return live;
}

}  // namespace kr
