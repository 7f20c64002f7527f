/*
 * Holds a built-in asset that was given at once or arrives through a request, whose result
 * `TakeResult` stores. Reading the asset first forces a pending load.
 */
#include "framework/core/package_mode/default_uasset_load_handle.h"

#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/resource_request.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

DefaultUAssetLoadHandle::DefaultUAssetLoadHandle(const Ref<ResourceRequest>& request) {
  Listen(request);
}

void DefaultUAssetLoadHandle::TakeResult(AsyncOperation& operation) {
  asset_ = static_cast<ResourceRequest&>(operation).asset();
}

Ref<EngineObject> DefaultUAssetLoadHandle::asset() {
  Force();
  return asset_;
}

bool DefaultUAssetLoadHandle::Unload() {
  // Drops interest in a pending request before the asset is let go.
  Abandon();
  // Moved out, so a second call finds nothing and returns false.
  const Ref<EngineObject> asset = std::move(asset_);
  if (!asset) return false;
  if (Cast<GameObject>(asset)) return true;
  BuiltInResources::UnloadAsset(asset);
  return false;
}

}  // namespace kr
