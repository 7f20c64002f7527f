#pragma once

#include "framework/core/resources/async_handle.h"
#include "framework/core/resources/uasset_load_handle.h"

namespace kr {

class ResourceRequest;

/// One built-in resource, loaded or loading. It may turn out to hold nothing.
class DefaultUAssetLoadHandle final : public AsyncHandle<IUAssetLoadHandle> {
 public:
  explicit DefaultUAssetLoadHandle(Ref<EngineObject> asset) : asset_(std::move(asset)) {}
  explicit DefaultUAssetLoadHandle(const Ref<ResourceRequest>& request);

  Ref<EngineObject> asset() override;

  /// True for a template, which only the engine's sweep for unused assets can free.
  bool Unload();

 private:
  void TakeResult(AsyncOperation& operation) override;

  Ref<EngineObject> asset_;
};

}  // namespace kr
