/*
 * Loads built-in resources through two pipes, one that loads at once and one that starts a request
 * and waits for it. Both put a `DefaultUAssetLoadHandle` on the load item, and `ReleaseLoadItem`
 * later takes it off and unloads it.
 */
#include "framework/core/package_mode/default_resource_facade_impl.h"

#include "framework/core/package_mode/default_load_item.h"
#include "framework/core/package_mode/default_uasset_load_handle.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/resource_request.h"

namespace kr {
namespace {

class DefaultLoadAssetPipe final : public IResourceLoadPipe {
  Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError&) const override {
    AbstractLoadItem& item = *context.item();
    // An item that already has a handle keeps it and gains no further reference here. The handle
    // may still be loading, in which case its `asset()` forces the result.
    if (!item.assetHandle) {
      ++item.objRefCount;
      item.assetHandle = New<DefaultUAssetLoadHandle>(BuiltInResources::Load(item.url));
    }
    return nullptr;
  }
};

class DefaultAsyncLoadAssetPipe final : public IResourceLoadPipe {
  Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError&) const override {
    AbstractLoadItem& item = *context.item();
    if (!item.assetHandle) {
      ++item.objRefCount;
      item.assetHandle = New<DefaultUAssetLoadHandle>(BuiltInResources::LoadAsync(item.url));
    }
    // Also reached with an existing handle, so a second request waits for the same load.
    return WaitForAsset(item);
  }
};

}  // namespace

DefaultResourceFacadeImpl::DefaultResourceFacadeImpl()
    : AbstractResourceFacadeImpl(MakePipes<DefaultLoadAssetPipe>(),
                                 MakePipes<DefaultAsyncLoadAssetPipe>()) {}

std::string DefaultResourceFacadeImpl::GenerateLoadURL(std::string_view prefix,
                                                       std::string_view localPath,
                                                       std::string_view /*extension*/) const {
  // No separator is added: "ui/" and "icon" give "ui/icon", but "ui" and "icon" give "uiicon".
  return std::string(prefix).append(localPath);
}

AbstractLoadItem* DefaultResourceFacadeImpl::CreateLoadItem(const std::string& url) {
  const Ref<DefaultLoadItem> item = New<DefaultLoadItem>(url);
  AddLoadItem(item);
  return item.get();
}

bool DefaultResourceFacadeImpl::ReleaseLoadItem(AbstractLoadItem& item) {
  // The item loses its handle before the unload, so a repeated release finds none and returns
  // false.
  const auto handle = Cast<DefaultUAssetLoadHandle>(std::exchange(item.assetHandle, nullptr));
  return handle && handle->Unload();
}

void DefaultResourceFacadeImpl::UnloadAll() {
  for (const Ref<AbstractLoadItem>& item : loadItems()) ReleaseLoadItem(*item);
}

}  // namespace kr
