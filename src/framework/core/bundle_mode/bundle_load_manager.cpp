/*
 * Opens bundles by url and hands out one counted handle for each. A load first looks in
 * `handleMap_`, then refuses withheld files, then turns search paths into places to open. The
 * synchronous load goes on to the next path when a file does not open; the asynchronous one
 * settles for the first place and registers its handle before the result is known. The last
 * `UnloadBundle` takes the handle out of the map and disposes it.
 */
#include "framework/core/bundle_mode/bundle_load_manager.h"

#include <filesystem>

#include "base/service.h"
#include "framework/core/bundle_mode/bundle_file_mapper.h"
#include "framework/core/bundle_mode/bundle_load_handle.h"
#include "framework/core/files/withheld_files.h"
#include "framework/core/update/store_change.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {

BundleLoadManager& BundleLoadManager::instance() {
  return Service<BundleLoadManager>();
}

void BundleLoadManager::Place::DeleteIfOnDisk() const {
  if (!onDisk) return;
  const uint64_t events = StoreChange::eventCount();
  // An odd count means that a change is under way. Found at 4 and still at 4, the file is deleted;
  // found at 4 with 5 now, or at 5 both times, it stays.
  if (events != storeEvents || events % 2 != 0) {
    return Log::Info("{} did not open, and is left to the update that changes the store", fullPath);
  }
  Guarded([this] { Files::Delete(fullPath); });
}

std::optional<BundleLoadManager::Place> BundleLoadManager::Locate(
    FileSysUtil::SearchPath& searchPath, const std::string& url) const {
  IBundleFileMapper::FileInfo file{url};
  const bool isMapped = mapper && mapper->searchPath() == &searchPath;
  if (isMapped && !Guarded([&] { file = mapper->GetFileInfo(url); })) return std::nullopt;

  const std::string& fullPath = searchPath.GetFullPath(file.relativePath);
  // A read-only path is not checked for the file, so from here it yields a place in any case, and
  // only opening it tells whether the bundle is there.
  if (!searchPath.writable()) {
    return Place{fullPath, static_cast<uint64_t>(std::max(file.offset, 0)), false};
  }
  if (!Files::Exists(fullPath)) return std::nullopt;
  // The engine would look for a relative path in the package.
  return Place{std::filesystem::absolute(fullPath), 0, true, StoreChange::eventCount()};
}

Ref<IBundleLoadHandle> BundleLoadManager::ShareOpen(const std::string& url) {
  const auto found = handleMap_.find(url);
  if (found == handleMap_.end()) return nullptr;
  ++found->second->refCount;
  return found->second;
}

Ref<IBundleLoadHandle> BundleLoadManager::Register(const Ref<BundleLoadHandle>& handle) {
  // A new handle has a count of 0; `ShareOpen` makes it 1 for the caller.
  handleMap_.emplace(handle->url(), handle);
  return ShareOpen(handle->url());
}

Ref<IBundleLoadHandle> BundleLoadManager::LoadBundle(const std::string& url) {
  if (Ref<IBundleLoadHandle> open = ShareOpen(url)) return open;
  if (WithheldFiles::Contains(url)) return nullptr;
  for (const Ref<FileSysUtil::SearchPath>& searchPath : searchPaths) {
    const std::optional<Place> place = Locate(*searchPath, url);
    if (!place) continue;
    if (const auto bundle = AssetBundle::LoadFromFile(place->fullPath, place->offset)) {
      return Register(New<BundleLoadHandle>(url, bundle));
    }
    place->DeleteIfOnDisk();
  }
  return nullptr;
}

Ref<IBundleLoadHandle> BundleLoadManager::LoadBundleAsync(const std::string& url) {
  if (Ref<IBundleLoadHandle> open = ShareOpen(url)) return open;
  if (WithheldFiles::Contains(url)) return nullptr;
  for (const Ref<FileSysUtil::SearchPath>& searchPath : searchPaths) {
    const std::optional<Place> place = Locate(*searchPath, url);
    if (!place) continue;
    const auto request = AssetBundle::LoadFromFileAsync(place->fullPath, place->offset);
    // `place` is copied, since the open may fail after this function has returned.
    return Register(New<BundleLoadHandle>(url, request, [place] { place->DeleteIfOnDisk(); }));
  }
  return nullptr;
}

void BundleLoadManager::UnloadBundle(const Ref<IBundleLoadHandle>& handle, bool unloadAsset) {
  const Ref<BundleLoadHandle> bundle = Cast<BundleLoadHandle>(handle);
  if (!bundle) return;
  if (!unloadAsset) {
    // No count is given back here, so the caller still owes the call with `unloadAsset`.
    bundle->UnloadSerializeResource();
    return;
  }
  if (--bundle->refCount > 0) return;

  // After `UnloadAll`, a later handle may have taken this one's url.
  const auto entry = handleMap_.find(bundle->url());
  if (entry != handleMap_.end() && entry->second == bundle) handleMap_.erase(entry);
  // Loads that have yet to hear that the open failed would otherwise wait for ever.
  bundle->FlushDeferredEvent();
  bundle->Dispose(true);
}

void BundleLoadManager::UnloadAll(bool unloadWhenDispose) {
  // Counts are ignored here. The map is emptied before the first handle is disposed, so a load
  // made meanwhile would register afresh.
  for (const auto& [url, handle] : std::exchange(handleMap_, {})) {
    handle->Dispose(unloadWhenDispose);
  }
}

}  // namespace kr
