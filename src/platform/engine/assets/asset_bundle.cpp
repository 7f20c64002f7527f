#include "platform/engine/assets/asset_bundle.h"

#include "platform/engine/assets/asset_store.h"
#include "platform/engine/assets/bundle_open_request.h"
#include "platform/engine/assets/resource_request.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

std::string Locate(const std::string& path) {
  return path.starts_with('/') ? path : Application::packagePath() + "/" + path;
}

}  // namespace

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint64_t offset) {
  Ref<AssetBundle> bundle;
  Guarded([&] { bundle = New<AssetBundle>(BundleFile::Read(Locate(path), offset)); });
  return bundle;
}

Ref<BundleOpenRequest> AssetBundle::LoadFromFileAsync(const std::string& path, uint64_t offset) {
  return BundleOpenRequest::Start(Locate(path), offset);
}

void AssetBundle::UnloadAll(bool unloadLoadedObjects) {
  for (const Ref<EngineObject>& bundle : AllOfType(TypeOf<AssetBundle>())) {
    Cast<AssetBundle>(bundle)->Unload(unloadLoadedObjects);
  }
}

AssetBundle::AssetBundle(BundleFile file) : store_(std::make_unique<AssetStore>(std::move(file))) {}

AssetBundle::~AssetBundle() = default;

AssetStore& AssetBundle::store() const {
  RequireAlive();
  return *store_;
}

Ref<EngineObject> AssetBundle::LoadAsset(std::string_view name, const Type* type) {
  return store().LoadObject(name, type);
}

Ref<ResourceRequest> AssetBundle::LoadAssetAsync(std::string_view name, const Type* type) {
  RequireAlive();
  return ResourceRequest::Start([self = Ref(this), name = std::string(name), type] {
    return self ? self->LoadAsset(name, type) : nullptr;
  });
}

std::vector<Ref<EngineObject>> AssetBundle::LoadAllAssets(const Type& type) {
  return store().LoadAll("", type);
}

void AssetBundle::Unload(bool unloadLoadedObjects) {
  if (unloadLoadedObjects) store().UnloadAssets();
  DestroyImmediate(this);
}

void AssetBundle::DropReferences() {
  store_.reset();
  Super::DropReferences();
}

}  // namespace kr
