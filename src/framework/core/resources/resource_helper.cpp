/*
 * Stateless routines for the resource code: they build asset addresses, flatten the dependences of
 * a bundle and copy bytes between arrays. `ProcessLoadDependence` computes a flat list without
 * storing it, while `GetFixedFlatDependences` reads the one kept on the item.
 */
#include "framework/core/resources/resource_helper.h"

#include <fmt/format.h>

#include <unordered_set>

#include "base/exception.h"
#include "framework/core/bundle_mode/asset_bundle_load_item.h"
#include "framework/core/download/content_address.h"

namespace kr {
namespace {

/// `role` names the array in the message, which is all that a script sees of the mistake.
void RequireRange(const Array<uint8_t>& bytes, const char* role, int offset, int count) {
  if (!bytes) throw ArgumentException(fmt::format("The {} is not an array of bytes.", role));
  // Written as a subtraction because offset plus count could overflow. With 10 bytes and offset 8,
  // a count of 3 exceeds the 2 left; at offset 12 even a count of 0 exceeds -2.
  if (offset < 0 || count < 0 || count > bytes.length() - offset) {
    throw ArgumentException(fmt::format("The {} of {} bytes has no {} bytes from offset {}.", role,
                                        bytes.length(), count, offset));
  }
}

}  // namespace

String ResourceHelper::GetAssetURL(const String& prefix, const String& relativeURL,
                                   const String& version, bool usePlatform) {
  return ContentAddress(prefix, relativeURL.value(), version, usePlatform);
}

AssetBundleLoadItem::Items ResourceHelper::ProcessLoadDependence(AssetBundleLoadItem& mainHint) {
  AssetBundleLoadItem::Items flat = {&mainHint};
  std::unordered_set<const AssetBundleLoadItem*> seen = {&mainHint};
  // Goes by index because the list grows during the walk. If A needs B and C, and B needs C, the
  // result is A, B, C; `seen` also ends the walk when dependences form a circle.
  for (size_t i = 0; i < flat.size(); ++i) {
    for (AssetBundleLoadItem* dependency : flat[i]->dependence) {
      if (seen.insert(dependency).second) flat.push_back(dependency);
    }
  }
  return flat;
}

AssetBundleLoadItem::Items ResourceHelper::GetFixedFlatDependences(AssetBundleLoadItem& hint) {
  // An item without a flat list stands for itself alone, so the result is never empty.
  return hint.flatDependence.empty() ? AssetBundleLoadItem::Items{&hint} : hint.flatDependence;
}

void ResourceHelper::Copy(const Array<uint8_t>& source, int sourceOffset,
                          const Array<uint8_t>& target, int targetOffset, int count) {
  RequireRange(source, "source", sourceOffset, count);
  // Both ranges are checked before the first byte is written, so a refused copy leaves the target
  // unchanged.
  RequireRange(target, "target", targetOffset, count);
  const std::span<const uint8_t> from = source.span().subspan(sourceOffset);
  const std::span<uint8_t> to = target.span().subspan(targetOffset);
  // Runs from front to back, which shows when both ranges overlap in one array: copying 3 bytes of
  // 1, 2, 3, 4 from offset 0 to offset 1 gives 1, 1, 1, 1.
  for (int i = 0; i < count; ++i) to[i] = from[i];
}

}  // namespace kr
