#include "platform/engine/assets/built_in_resources.h"

#include "base/service.h"
#include "platform/engine/assets/asset_store.h"
#include "platform/engine/assets/loaded_asset.h"
#include "platform/engine/assets/resource_request.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

struct PackageResources {
  std::optional<AssetStore> store;
};

/// The files that are `path` and an extension.
std::vector<std::string_view> FilesAt(const AssetStore& store, std::string_view path) {
  const std::string prefix = std::string(path) + '.';
  std::vector<std::string_view> names;
  for (auto entry = store.entries().lower_bound(prefix);
       entry != store.entries().end() && entry->first.starts_with(prefix); ++entry) {
    const bool endsThere = entry->first.find_first_of("./", prefix.size()) == std::string::npos;
    if (endsThere) names.push_back(entry->first);
  }
  return names;
}

Ref<EngineObject> LoadFirst(AssetStore& store, std::string_view path, const Type* type) {
  for (const std::string_view name : FilesAt(store, path)) {
    if (Ref<EngineObject> asset = store.LoadObject(name, type)) return asset;
  }
  return nullptr;
}

}  // namespace

AssetStore* BuiltInResources::Open() {
  std::optional<AssetStore>& store = Service<PackageResources>().store;
  if (!store) {
    const std::string path = Application::packagePath() + "/" + std::string(kFileName);
    if (Files::Exists(path)) Guarded([&] { store.emplace(BundleFile::Read(path)); });
  }
  return store ? &*store : nullptr;
}

Ref<EngineObject> BuiltInResources::Load(std::string_view path, const Type* type) {
  Ref<EngineObject> asset;
  if (AssetStore* store = Open()) Guarded([&] { asset = LoadFirst(*store, path, type); });
  return asset;
}

Ref<ResourceRequest> BuiltInResources::LoadAsync(std::string_view path, const Type* type) {
  return ResourceRequest::Start([path = std::string(path), type] { return Load(path, type); });
}

Array<Ref<EngineObject>> BuiltInResources::LoadAll(std::string_view path, const Type* type) {
  std::vector<Ref<EngineObject>> found;
  if (AssetStore* store = Open()) {
    const Type& wanted = type ? *type : TypeOf<EngineObject>();
    const bool isFolder = path.empty() || path.ends_with('/');
    found = store->LoadAll(std::string(path) + (isFolder ? "" : "/"), wanted);
    for (const std::string_view name : FilesAt(*store, path)) {
      const std::vector<Ref<EngineObject>> inFile = store->LoadAll(name, wanted);
      found.insert(found.end(), inFile.begin(), inFile.end());
    }
  }
  return Array<Ref<EngineObject>>::Of(found);
}

Ref<EngineObject> BuiltInResources::GetBuiltIn(const Type& type, std::string_view fileName) {
  AssetStore* store = Open();
  return store ? store->LoadObject(fileName, &type) : nullptr;
}

Array<Ref<EngineObject>> BuiltInResources::FindAllOfType(const Type& type) {
  return Array<Ref<EngineObject>>::Of(EngineObject::AllOfType(type));
}

void BuiltInResources::UnloadAsset(const Ref<EngineObject>& asset) {
  if (Cast<GameObject>(asset) || Cast<Component>(asset)) {
    throw InvalidOperationException("A scene object or component cannot be unloaded by itself.");
  }
  if (asset && !LoadedAsset::IsNeededByAnother(*asset)) EngineObject::DestroyImmediate(asset);
}

Ref<AsyncOperation> BuiltInResources::UnloadUnusedAssets() {
  LoadedAsset::UnloadUnused();
  const Ref<AsyncOperation> operation = New<AsyncOperation>();
  operation->Complete();
  return operation;
}

}  // namespace kr
