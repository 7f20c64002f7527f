#pragma once

#include <unordered_map>
#include <vector>

#include "base/type.h"
#include "platform/engine/assets/bundle_file.h"

namespace kr {

class EngineObject;
class LoadedAsset;

/// An open bundle file with the assets that have been loaded from it. While it exists, the assets
/// of every other store can refer to its files by name.
class AssetStore {
 public:
  explicit AssetStore(BundleFile file);
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;
  ~AssetStore();

  const BundleFile::Entries& entries() const { return file_.entries(); }

  /// Null if there is no such file. Throws if the file is not what its extension says.
  Ref<LoadedAsset> Load(std::string_view name);
  /// The same, looking in this store first and then in the other open ones.
  Ref<LoadedAsset> LoadReferenced(std::string_view name);

  /// What `type` selects in that file; null if there is nothing. A null type takes any.
  Ref<EngineObject> LoadObject(std::string_view name, const Type* type);
  /// The objects of that type, parts included, in the files whose names start with `prefix`.
  std::vector<Ref<EngineObject>> LoadAll(std::string_view prefix, const Type& type);

  void UnloadAssets();

 private:
  Ref<LoadedAsset> Read(std::string_view name, std::string_view bytes);

  BundleFile file_;
  std::unordered_map<std::string_view, WeakRef<LoadedAsset>> loaded_;
};

}  // namespace kr
