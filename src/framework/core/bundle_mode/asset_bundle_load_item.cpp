/*
 * Counts how many loaded items need each bundle, and closes a bundle when its count runs out.
 * Holding and releasing walk the same flat dependency list, so that list must not change between
 * the two.
 */
#include "framework/core/bundle_mode/asset_bundle_load_item.h"

#include "framework/core/bundle_mode/bundle_load_manager.h"
#include "framework/core/catalogue/asset_node.h"
#include "framework/core/resources/resource_helper.h"
#include "platform/engine/services/log.h"

namespace kr {

AssetBundleLoadItem::AssetBundleLoadItem(const Ref<AssetNode>& entry)
    : AbstractLoadItem(entry->url().text()),
      id(entry->id.text()),
      node(entry),
      otherDepend(entry->otherDepend()) {}

void AssetBundleLoadItem::HoldBundles() {
  if (std::exchange(holdsBundles_, true)) return;
  for (AssetBundleLoadItem* entry : ResourceHelper::GetFixedFlatDependences(*this)) {
    ++entry->bundleRefCount;
  }
}

bool AssetBundleLoadItem::ReleaseBundles() {
  if (!std::exchange(holdsBundles_, false)) return false;
  bool foundClosed = false;
  const Items entries = ResourceHelper::GetFixedFlatDependences(*this);
  for (auto each = entries.rbegin(); each != entries.rend(); ++each) {
    AssetBundleLoadItem& entry = **each;
    if (entry.bundleRefCount == 0) {
      Log::Error("Bundle{} over release! Load item is {}", entry.url, url);
    } else if (--entry.bundleRefCount > 0) {
      continue;
    }
    // `|=` still calls `RecycleBundle` after an earlier miss; `||` would leave the remaining
    // bundles open.
    foundClosed |= !entry.RecycleBundle();
  }
  return foundClosed;
}

bool AssetBundleLoadItem::RecycleBundle() {
  // Dropped first, because closing the bundle can dispose the asset handle too.
  assetHandle = nullptr;
  const Ref<IBundleLoadHandle> handle = std::move(bundleHandle);
  if (!handle) return false;
  BundleLoadManager::instance().UnloadBundle(handle, true);
  return true;
}

}  // namespace kr
