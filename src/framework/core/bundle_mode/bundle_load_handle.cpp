/*
 * Wraps one bundle, open or still opening, and shares one counted handle for each asset name. Both
 * load methods go through `ShareAsset`, which asks the bundle only for names that the map lacks;
 * `UnloadAsset` drops an entry with its last count. Disposal ends the asset handles whatever their
 * counts, then closes the bundle.
 */
#include "framework/core/bundle_mode/bundle_load_handle.h"

#include "framework/core/bundle_mode/bundle_load_asset_handle.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/bundle_open_request.h"
#include "platform/engine/assets/resource_request.h"
#include "platform/engine/services/log.h"

namespace kr {

BundleLoadHandle::BundleLoadHandle(std::string url, Ref<AssetBundle> bundle)
    : url_(std::move(url)), bundle_(std::move(bundle)) {}

BundleLoadHandle::BundleLoadHandle(std::string url, const Ref<BundleOpenRequest>& request,
                                   Action<> onFailure)
    : url_(std::move(url)), onFailure_(std::move(onFailure)) {
  Poll(request);
}

void BundleLoadHandle::TakeResult(AsyncOperation& operation) {
  bundle_ = static_cast<BundleOpenRequest&>(operation).bundle();
  if (!bundle_) onFailure_.Raise();
}

Ref<AssetBundle> BundleLoadHandle::bundle() {
  Force();
  return bundle_;
}

Ref<IUAssetLoadHandle> BundleLoadHandle::LoadAsset(const std::string& assetName, const Type* type) {
  return ShareAsset(assetName, [&](AssetBundle& bundle) {
    const Ref<EngineObject> asset = bundle.LoadAsset(assetName, type);
    return asset ? New<BundleLoadAssetHandle>(assetName, asset) : nullptr;
  });
}

Ref<IUAssetLoadHandle> BundleLoadHandle::LoadAssetAsync(const std::string& assetName,
                                                        const Type* type) {
  return ShareAsset(assetName, [&](AssetBundle& bundle) {
    // The handle exists before the result is known, so a missing asset shows only later, as a null
    // `asset()`.
    return New<BundleLoadAssetHandle>(assetName, bundle.LoadAssetAsync(assetName, type));
  });
}

Ref<IUAssetLoadHandle> BundleLoadHandle::ShareAsset(const std::string& assetName,
                                                    AssetOpener open) {
  auto entry = assetMap_.find(assetName);
  if (entry == assetMap_.end()) {
    Ref<BundleLoadAssetHandle> handle;
    // `bundle()` finishes a pending open, so `bundle_` can be used right after it. A throw inside
    // `open` leaves `handle` null and the map unchanged, so a later call tries again.
    if (bundle()) Guarded([&] { handle = open(*bundle_); });
    if (!handle) return nullptr;
    entry = assetMap_.emplace(assetName, handle).first;
  }
  ++entry->second->refCount;
  return entry->second;
}

void BundleLoadHandle::UnloadAsset(const Ref<IUAssetLoadHandle>& handle) {
  const Ref<BundleLoadAssetHandle> asset = Cast<BundleLoadAssetHandle>(handle);
  // After two loads of one name the count is 2: the first unload stops here at 1, the second goes
  // on at 0.
  if (!asset || --asset->refCount > 0) return;
  assetMap_.erase(asset->assetName());
  asset->Dispose();
}

void BundleLoadHandle::Dispose(bool unloadTrue) {
  for (const auto& [name, asset] : std::exchange(assetMap_, {})) asset->Dispose();
  CloseBundle(unloadTrue);
  Abandon();
}

void BundleLoadHandle::CloseBundle(bool unloadLoadedObjects) {
  // Emptying `bundle_` first makes a second close do nothing.
  if (const Ref<AssetBundle> bundle = std::move(bundle_)) bundle->Unload(unloadLoadedObjects);
}

}  // namespace kr
