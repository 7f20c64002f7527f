#pragma once

#include <optional>
#include <unordered_map>

#include "framework/core/files/file_sys_util.h"

namespace kr {

class BundleLoadHandle;
class IBundleFileMapper;
class IBundleLoadHandle;

/// Keeps one counted handle for each open bundle, and finds bundles along the search paths. A file
/// on a disk search path that turns out to be no bundle is deleted, unless an update changed the
/// store since it was found, or is changing it: the file may be one that the update placed. Main
/// thread only.
class BundleLoadManager {
 public:
  static BundleLoadManager& instance();

  /// Both take a count, or give null. The first tries every search path; the second only the
  /// first that may have the file, and its handle can still end without a bundle.
  Ref<IBundleLoadHandle> LoadBundle(const std::string& url);
  Ref<IBundleLoadHandle> LoadBundleAsync(const std::string& url);

  /// With `unloadAsset`, gives a count back; the last one closes the bundle and destroys its
  /// assets. Without, only frees the bundle's own data, and the handle stays.
  void UnloadBundle(const Ref<IBundleLoadHandle>& handle, bool unloadAsset);
  void UnloadAll(bool unloadWhenDispose);

  FileSysUtil::SearchPaths searchPaths = New<List<Ref<FileSysUtil::SearchPath>>>();
  Ref<IBundleFileMapper> mapper;

 private:
  struct Place {
    void DeleteIfOnDisk() const;

    std::string fullPath;
    uint64_t offset;
    bool onDisk;
    /// `StoreChange::eventCount` when it was found.
    uint64_t storeEvents = 0;
  };

  std::optional<Place> Locate(FileSysUtil::SearchPath& searchPath, const std::string& url) const;
  Ref<IBundleLoadHandle> ShareOpen(const std::string& url);
  Ref<IBundleLoadHandle> Register(const Ref<BundleLoadHandle>& handle);

  std::unordered_map<std::string, Ref<BundleLoadHandle>> handleMap_;
};

}  // namespace kr
