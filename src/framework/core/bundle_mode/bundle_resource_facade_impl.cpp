/*
 * Turns catalogue entries into load items for the bundle pipes, one item per entry, each linked to
 * the items it depends on. Initialization must come first: it takes over the catalogue, without
 * which no key can be resolved, and gives the shared `BundleLoadManager` its search paths and
 * offset mapper. A request for a new key then walks the catalogue from that entry, registers the
 * items that do not exist yet and links them. Release works on one item at a time, asset before
 * bundles, while `UnloadAll` goes through the manager and then the engine.
 */
#include "framework/core/bundle_mode/bundle_resource_facade_impl.h"

#include <fmt/core.h>

#include <unordered_set>

#include "framework/core/bundle_mode/asset_bundle_init_config.h"
#include "framework/core/bundle_mode/asset_bundle_load_item.h"
#include "framework/core/bundle_mode/bundle_load_handle.h"
#include "framework/core/bundle_mode/bundle_load_manager.h"
#include "framework/core/bundle_mode/bundle_pipes.h"
#include "framework/core/bundle_mode/default_offset_mapper.h"
#include "framework/core/catalogue/asset_config.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/files/streaming_asset_reader.h"
#include "framework/core/resources/resource_helper.h"
#include "platform/engine/assets/asset_bundle.h"

namespace kr {
namespace {

constexpr int kMostSearchPaths = 2;

// Null if the package has no table file or if `FromFile` finds no fragments or table in it. A
// malformed table throws.
Ref<DefaultOffsetMapper> LoadBundleOffsetMapper(const FileSysUtil::SearchPaths& searchPaths) {
  const Array<uint8_t> file = StreamingAssetReader::ReadStreamingAsset(
      std::string(BundleResourceFacadeImpl::kOffsetTableFileName));
  if (!file) return nullptr;
  // Fragments are part of the package, so the mapper is tied to the first search path that cannot
  // be written to.
  const auto inPackage = searchPaths->Find([](const auto& path) { return !path->writable(); });
  const std::span<uint8_t> bytes = file.span();
  // The view of `file` has to last only for this call, as the mapper copies the strings it keeps.
  return DefaultOffsetMapper::FromFile(inPackage,
                                       {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// A file that fails to open is deleted, so the catalogue must not name one outside the store.
void CheckUrl(const AssetNode& entry) {
  // An empty url passes, since it names no file.
  if (!entry.url().empty() && !StaysInsideFolder(entry.url())) {
    throw InvalidDataException(fmt::format("The url of {} leaves the asset store: {}",
                                           entry.id.text(), entry.url().text()));
  }
}

}  // namespace

BundleResourceFacadeImpl::BundleResourceFacadeImpl()
    : AbstractResourceFacadeImpl(MakeSyncBundlePipes(), MakeAsyncBundlePipes()) {}

void BundleResourceFacadeImpl::DoInitialize(const IResourceInitConfig& initConfig) {
  // The cast is to a reference, so a config of another kind throws instead of giving null.
  const auto& config = dynamic_cast<const AssetBundleInitConfig&>(initConfig);
  assetConfig_ = config.config->resList;
  unloadWhenDispose_ = config.unloadWhenDispose;

  const FileSysUtil::SearchPaths& searchPaths = config.GetSearchPathList();
  if (searchPaths->count() > kMostSearchPaths) {
    throw NotSupportedException("Can't support bundle search path size > 2");
  }
  // Too many search paths and a malformed table both throw before a field of the manager is
  // assigned.
  BundleLoadManager& manager = BundleLoadManager::instance();
  // Without a table the manager's mapper stays as it is.
  if (const auto mapper = LoadBundleOffsetMapper(searchPaths)) manager.mapper = mapper;
  manager.searchPaths = searchPaths;
}

// Adds no separators: the prefix must bring its slash and the extension its dot. "ui/", "main" and
// ".prefab" give the bundle root followed by "ui/main.prefab".
std::string BundleResourceFacadeImpl::GenerateLoadURL(std::string_view prefix,
                                                      std::string_view localPath,
                                                      std::string_view extension) const {
  return fmt::format("{}{}{}{}", ResourceHelper::kBundleResourceRoot, prefix, localPath, extension);
}

// Direct dependencies only, in the order of the indexes. A null index array means that there are
// none.
std::vector<Ref<AssetNode>> BundleResourceFacadeImpl::DependenciesOf(const AssetNode& entry) const {
  std::vector<Ref<AssetNode>> dependencies;
  if (!entry.dependIndexes()) return dependencies;
  for (const int index : entry.dependIndexes()) {
    // The indexes come from a file and are not checked when it is read. In a catalogue of 10
    // entries, 0 to 9 pass, while -1 and 10 throw.
    if (index < 0 || index >= assetConfig_->nodeCount()) {
      throw InvalidDataException(
          fmt::format("{} depends on entry {}, which does not exist.", entry.id.text(), index));
    }
    dependencies.push_back(assetConfig_->GetAt(index));
  }
  return dependencies;
}

/// `first` and all that it reaches, checked. A walk, as a chain may be as long as the catalogue.
std::vector<Ref<AssetNode>> BundleResourceFacadeImpl::EntriesWithoutItem(
    const Ref<AssetNode>& first) const {
  // This list is also the queue of the walk. It grows inside the loop, so the loop goes by index:
  // `push_back` may move the elements and would invalidate iterators.
  std::vector<Ref<AssetNode>> entries = {first};
  std::unordered_set<std::string_view> seen = {first->id};
  for (size_t i = 0; i < entries.size(); ++i) {
    CheckUrl(*entries[i]);
    for (const Ref<AssetNode>& next : DependenciesOf(*entries[i])) {
      // An entry that already has an item is neither added nor followed. `seen` keeps out repeats
      // and ends cycles: if A needs B and C, and both need D, the result is A, B, C, D; if D also
      // needs A, it stays the same.
      if (!FindLoadItem(next->id.text()) && seen.insert(next->id).second) entries.push_back(next);
    }
  }
  return entries;
}

// Null before initialization and for a key that the catalogue lacks. The walk is complete before
// the first item is added, so a bad url or index that it meets throws with nothing registered.
AbstractLoadItem* BundleResourceFacadeImpl::CreateLoadItem(const std::string& url) {
  const Ref<AssetNode> entry = assetConfig_ ? assetConfig_->Find(url) : nullptr;
  if (!entry) return nullptr;

  std::vector<Ref<AssetBundleLoadItem>> items;
  for (const Ref<AssetNode>& each : EntriesWithoutItem(entry)) {
    // A script may have renamed an entry since the catalogue indexed it.
    if (FindLoadItem(each->id.text())) continue;
    items.push_back(New<AssetBundleLoadItem>(each));
    AddLoadItem(items.back());
  }
  // Linking needs a second pass, because an entry may depend on one that comes later in the list
  // or, in a cycle, on one that leads back to it. Just the new items are linked; doing it again
  // for older ones would repeat their dependencies.
  for (const Ref<AssetBundleLoadItem>& item : items) {
    for (const Ref<AssetNode>& dependency : DependenciesOf(*item->node)) {
      item->dependence.push_back(
          static_cast<AssetBundleLoadItem*>(FindLoadItem(dependency->id.text())));
    }
  }
  return FindLoadItem(url);
}

// True if the item held an asset handle or if `ReleaseBundles` reports a closed bundle.
bool BundleResourceFacadeImpl::ReleaseLoadItem(AbstractLoadItem& loadItem) {
  auto& item = static_cast<AssetBundleLoadItem&>(loadItem);
  const Ref<IUAssetLoadHandle> asset = std::move(item.assetHandle);
  // The asset goes before the bundles, while the item's bundle handle can still be asked to unload
  // it.
  if (asset && item.bundleHandle) item.bundleHandle->UnloadAsset(asset);
  const bool foundClosedBundle = item.ReleaseBundles();
  return asset || foundClosedBundle;
}

void BundleResourceFacadeImpl::UnloadAll() {
  BundleLoadManager::instance().UnloadAll(unloadWhenDispose_);
  AssetBundle::UnloadAll(unloadWhenDispose_);
}

// Null if there is no item for the key or its bundle does not open. A bundle in which nothing
// matches `type` gives an empty array instead.
Ref<Object> BundleResourceFacadeImpl::LoadAllAssetOnce(const std::string& url, const Type& type) {
  const AbstractLoadItem* item = AcquireLoadItem(url, true);
  const auto handle = item ? BundleLoadManager::instance().LoadBundle(item->url) : nullptr;
  if (!handle || !handle->bundle()) return nullptr;

  const std::vector<Ref<EngineObject>> assets = handle->bundle()->LoadAllAssets(type);
  const Ref<ArrayObject> array = New<ArrayObject>(type, std::ssize(assets));
  for (int i = 0; i < array->length(); ++i) array->SetValue(i, assets[i].get());
  return array;
}

}  // namespace kr
