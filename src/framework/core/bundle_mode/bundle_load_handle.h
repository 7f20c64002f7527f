#pragma once

#include <unordered_map>

#include "base/function_ref.h"
#include "framework/core/resources/async_handle.h"

namespace kr {

class AssetBundle;
class BundleLoadAssetHandle;
class BundleOpenRequest;
class IUAssetLoadHandle;

/// A bundle that is open or opening, as the load pipes use it.
class IBundleLoadHandle : public Interface<IBundleLoadHandle, IAsyncBase> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IBundleLoadHandle", Module::Framework);

  /// Null after a failed open. Reading it early finishes the open at once.
  virtual Ref<AssetBundle> bundle() = 0;

  /// Each takes a count on the one handle of that name. Null on failure; a null type takes any.
  virtual Ref<IUAssetLoadHandle> LoadAsset(const std::string& assetName, const Type* type) = 0;
  virtual Ref<IUAssetLoadHandle> LoadAssetAsync(const std::string& assetName, const Type* type) = 0;
  virtual void UnloadAsset(const Ref<IUAssetLoadHandle>& handle) = 0;
};

/// The one handle of a bundle, owned and counted by `BundleLoadManager`.
class BundleLoadHandle final : public AsyncHandle<IBundleLoadHandle> {
 public:
  BundleLoadHandle(std::string url, Ref<AssetBundle> bundle);
  /// `onFailure` runs if the request ends without a bundle, before any listener.
  BundleLoadHandle(std::string url, const Ref<BundleOpenRequest>& request, Action<> onFailure);

  const std::string& url() const { return url_; }

  Ref<AssetBundle> bundle() override;
  Ref<IUAssetLoadHandle> LoadAsset(const std::string& assetName, const Type* type) override;
  Ref<IUAssetLoadHandle> LoadAssetAsync(const std::string& assetName, const Type* type) override;
  void UnloadAsset(const Ref<IUAssetLoadHandle>& handle) override;

  /// Closes the bundle and keeps what has been loaded from it.
  void UnloadSerializeResource() { CloseBundle(false); }
  /// `unloadTrue` also destroys every object that was loaded from the bundle.
  void Dispose(bool unloadTrue);

  int refCount = 0;

 private:
  using AssetOpener = FunctionRef<Ref<BundleLoadAssetHandle>(AssetBundle& bundle)>;

  void TakeResult(AsyncOperation& operation) override;
  Ref<IUAssetLoadHandle> ShareAsset(const std::string& assetName, AssetOpener open);
  void CloseBundle(bool unloadLoadedObjects);

  std::string url_;
  Ref<AssetBundle> bundle_;
  Action<> onFailure_;
  std::unordered_map<std::string, Ref<BundleLoadAssetHandle>> assetMap_;
};

}  // namespace kr
