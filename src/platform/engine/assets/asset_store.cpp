#include "platform/engine/assets/asset_store.h"

#include <fmt/core.h>

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/assets/asset_source.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/loaded_asset.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {
namespace {

struct OpenStores {
  std::vector<AssetStore*> stores;
};

}  // namespace

AssetStore::AssetStore(BundleFile file) : file_(std::move(file)) {
  Service<OpenStores>().stores.push_back(this);
}

AssetStore::~AssetStore() {
  if (OpenStores* open = ExistingService<OpenStores>()) std::erase(open->stores, this);
}

Ref<LoadedAsset> AssetStore::Load(std::string_view name) {
  const auto entry = entries().find(name);
  if (entry == entries().end()) return nullptr;

  const Ref<LoadedAsset> known = loaded_[entry->first].Lock();
  if (known && !known->isSealed()) {
    // Assets that refer to each other meet here, the first of them still half read.
    if (!known->main) throw InvalidDataException(fmt::format("{} needs itself to load.", name));
    known->ExemptFromSweeps();
  }
  return known && known->main ? known : Read(entry->first, entry->second);
}

Ref<LoadedAsset> AssetStore::Read(std::string_view name, std::string_view bytes) {
  const Ref<LoadedAsset> asset = LoadedAsset::Create();
  loaded_[name] = asset;
  try {
    AssetSource(*this, *asset, name, bytes).Load();
  } catch (const std::exception& failure) {
    asset->Unload();
    throw InvalidDataException(fmt::format("Cannot load {}: {}", name, failure.what()));
  }
  asset->Seal();
  return asset;
}

Ref<LoadedAsset> AssetStore::LoadReferenced(std::string_view name) {
  if (entries().contains(name)) return Load(name);
  BuiltInResources::Open();
  const std::vector<AssetStore*>& stores = Service<OpenStores>().stores;
  for (auto store = stores.rbegin(); store != stores.rend(); ++store) {
    if ((*store)->entries().contains(name)) return (*store)->Load(name);
  }
  return nullptr;
}

Ref<EngineObject> AssetStore::LoadObject(std::string_view name, const Type* type) {
  const Ref<LoadedAsset> asset = Load(name);
  return asset ? asset->Select(type ? *type : TypeOf<EngineObject>()) : nullptr;
}

std::vector<Ref<EngineObject>> AssetStore::LoadAll(std::string_view prefix, const Type& type) {
  std::vector<Ref<EngineObject>> found;
  for (auto entry = entries().lower_bound(prefix);
       entry != entries().end() && entry->first.starts_with(prefix); ++entry) {
    const Ref<LoadedAsset> asset = Load(entry->first);
    if (asset->main->GetType().IsA(type)) found.push_back(asset->main);
    for (const Ref<EngineObject>& part : asset->parts) {
      if (part && part->GetType().IsA(type)) found.push_back(part);
    }
  }
  return found;
}

void AssetStore::UnloadAssets() {
  for (const auto& [name, weakAsset] : std::exchange(loaded_, {})) {
    if (const Ref<LoadedAsset> asset = weakAsset.Lock()) asset->Unload();
  }
}

}  // namespace kr
