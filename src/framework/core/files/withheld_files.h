#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kr {

/// The files of the store that an update is changing or dropping, from the moment it begins to
/// until it stores its catalogue; or that it changed or dropped before it failed, with the store
/// left marked for the next start to wipe. Until then the game runs on its old catalogue, which
/// neither the store nor, where the store's copy is gone, the package holds for these files any
/// longer: a load of one fails rather than give a file of another version. Names are relative to
/// the store. Main thread only.
class WithheldFiles {
 public:
  static void Add(const std::vector<std::string>& names);
  static bool Contains(std::string_view name);
  /// The store holds whole the catalogue in force again.
  static void Clear();
};

}  // namespace kr
