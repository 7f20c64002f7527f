/*
 * Looks layers up in one shared table of 32 names, by name or by index, and folds lists of names
 * into bit masks.
 */
#include "platform/engine/scene/layer_mask.h"

#include <algorithm>
#include <array>

#include "base/checks.h"
#include "base/service.h"

namespace kr {
namespace {

struct LayerNames {
  std::array<std::string, 32> names = {"Default", "", "", "", "", "UI"};
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Service<LayerNames>().names;
  // Unnamed slots hold empty strings, so an empty name would match the first of them. Of equal
  // names the lowest index wins.
  const auto found = std::find(names.begin(), names.end(), name);
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

String LayerMask::LayerToName(int layer) {
  const auto& names = Service<LayerNames>().names;
  return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  auto& names = Service<LayerNames>().names;
  names[CheckIndex(layer, names.size())] = name;
}

int LayerMask::GetMask(const std::vector<String>& names) {
  int mask = 0;
  for (const String& name : names) {
    // With the starting names, "Default" and "UI" give 1 | 32 = 33; unknown names add no bit.
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace kr
