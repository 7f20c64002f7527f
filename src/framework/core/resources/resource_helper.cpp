#include "framework/core/resources/resource_helper.h"

#include <unordered_set>

#include "base/exception.h"
#include "framework/core/bundle_mode/asset_bundle_load_item.h"
#include "framework/core/download/content_address.h"

namespace kr {
namespace {

bool HasRange(const Array<uint8_t>& bytes, int offset, int count) {
  return bytes && offset >= 0 && count >= 0 && count <= bytes.length() - offset;
}

}  // namespace

String ResourceHelper::GetAssetURL(const String& prefix, const String& relativeURL,
                                   const String& version, bool usePlatform) {
  return ContentAddress(prefix, relativeURL.value(), version, usePlatform);
}

AssetBundleLoadItem::Items ResourceHelper::ProcessLoadDependence(AssetBundleLoadItem& mainHint) {
  AssetBundleLoadItem::Items flat = {&mainHint};
  std::unordered_set<const AssetBundleLoadItem*> seen = {&mainHint};
  for (size_t i = 0; i < flat.size(); ++i) {
    for (AssetBundleLoadItem* dependency : flat[i]->dependence) {
      if (seen.insert(dependency).second) flat.push_back(dependency);
    }
  }
  return flat;
}

AssetBundleLoadItem::Items ResourceHelper::GetFixedFlatDependences(AssetBundleLoadItem& hint) {
  return hint.flatDependence.empty() ? AssetBundleLoadItem::Items{&hint} : hint.flatDependence;
}

void ResourceHelper::Copy(const Array<uint8_t>& source, int sourceOffset,
                          const Array<uint8_t>& target, int targetOffset, int count) {
  if (!HasRange(source, sourceOffset, count) || !HasRange(target, targetOffset, count)) {
    throw ArgumentException();
  }
  const std::span<const uint8_t> from = source.span().subspan(sourceOffset);
  const std::span<uint8_t> to = target.span().subspan(targetOffset);
  for (int i = 0; i < count; ++i) to[i] = from[i];
}

}  // namespace kr
