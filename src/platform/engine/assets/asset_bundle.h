#pragma once

#include <memory>

#include "platform/engine/scene/engine_object.h"

namespace kr {

class AssetStore;
class BundleFile;
class BundleOpenRequest;
class ResourceRequest;

/// An open bundle. Its assets are read on first request, and can refer to those of any other
/// bundle that is open by then. The file itself is not needed once it is open.
class AssetBundle final : public Extends<AssetBundle, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AssetBundle", Module::Engine);

  /// A relative path lies in the application package. A failure is logged and gives null.
  static Ref<AssetBundle> LoadFromFile(const std::string& path, uint64_t offset = 0);
  /// Reads on a worker thread. Even a missing file fails only when the request ends.
  static Ref<BundleOpenRequest> LoadFromFileAsync(const std::string& path, uint64_t offset = 0);

  static void UnloadAll(bool unloadLoadedObjects);

  explicit AssetBundle(BundleFile file);
  ~AssetBundle() override;

  /// Null if there is no such asset; a null type takes any. Throws if the asset is malformed.
  Ref<EngineObject> LoadAsset(std::string_view name, const Type* type = nullptr);
  Ref<ResourceRequest> LoadAssetAsync(std::string_view name, const Type* type = nullptr);
  std::vector<Ref<EngineObject>> LoadAllAssets(const Type& type);

  /// Closes the bundle, which destroys this object.
  void Unload(bool unloadLoadedObjects);

 private:
  void DropReferences() override;
  AssetStore& store() const;

  std::unique_ptr<AssetStore> store_;
};

}  // namespace kr
