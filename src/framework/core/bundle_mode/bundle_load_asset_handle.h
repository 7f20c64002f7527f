#pragma once

#include "framework/core/resources/async_handle.h"
#include "framework/core/resources/uasset_load_handle.h"

namespace kr {

class ResourceRequest;

/// One asset of a bundle, loaded or loading. Its bundle's handle owns it and keeps its count.
class BundleLoadAssetHandle final : public AsyncHandle<IUAssetLoadHandle> {
 public:
  BundleLoadAssetHandle(std::string assetName, Ref<EngineObject> asset);
  BundleLoadAssetHandle(std::string assetName, const Ref<ResourceRequest>& request);

  const std::string& assetName() const { return assetName_; }
  Ref<EngineObject> asset() override;

  void Dispose();

  int refCount = 0;

 private:
  void TakeResult(AsyncOperation& operation) override;

  std::string assetName_;
  Ref<EngineObject> asset_;
};

}  // namespace kr
