#include "framework/core/bundle_mode/bundle_load_asset_handle.h"

#include "platform/engine/assets/resource_request.h"

namespace kr {

BundleLoadAssetHandle::BundleLoadAssetHandle(std::string assetName, Ref<EngineObject> asset)
    : assetName_(std::move(assetName)), asset_(std::move(asset)) {}

BundleLoadAssetHandle::BundleLoadAssetHandle(std::string assetName,
                                             const Ref<ResourceRequest>& request)
    : assetName_(std::move(assetName)) {
  Poll(request);
}

void BundleLoadAssetHandle::TakeResult(AsyncOperation& operation) {
  asset_ = static_cast<ResourceRequest&>(operation).asset();
}

Ref<EngineObject> BundleLoadAssetHandle::asset() {
  Force();
  return asset_;
}

// A pending load need not be finished first: the engine drops it when its bundle closes.
void BundleLoadAssetHandle::Dispose() {
  Abandon();
  asset_ = nullptr;
}

}  // namespace kr
