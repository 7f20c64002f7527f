#pragma once

#include "framework/core/files/file_sys_util.h"
#include "framework/core/resources/default_resource_init_config.h"

namespace kr {

class AssetConfig;

/// Selects loading from bundles. Set `config` and add the search paths before using it.
class AssetBundleInitConfig : public Extends<AssetBundleInitConfig, DefaultResourceInitConfig> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.AssetBundleInitConfig", Module::Framework);

  explicit AssetBundleInitConfig(const String& prefabPathPrefix)
      : Extends(prefabPathPrefix, kDefaultReleaseCheckInterval,
                kDefaultUnloadUnusedAssetsInterval) {}
  AssetBundleInitConfig(const String& prefabPathPrefix, float releaseCheckInterval,
                        float unloadUnusedAssetsInterval, int instanceQueueOneFrameLimit)
      : Extends(prefabPathPrefix, releaseCheckInterval, unloadUnusedAssetsInterval,
                instanceQueueOneFrameLimit) {}

  ResourceMode resourceMode() const override { return ResourceMode::AssetBundle; }

  /// Bundles are looked for in this order. There may be two at most.
  void AddBundleSearchPath(String pathPrefix, bool inPackage) {
    using enum FileSysUtil::PersistType;
    bundleSearchPath_->Add(
        New<FileSysUtil::SearchPath>(std::move(pathPrefix), inPackage ? Package : Disk));
  }
  const FileSysUtil::SearchPaths& GetSearchPathList() const { return bundleSearchPath_; }

  /// The catalogue; only its resources can be loaded.
  Ref<AssetConfig> config;
  /// Whether disposing the facade also destroys what was loaded from bundles.
  bool unloadWhenDispose = true;

 private:
  FileSysUtil::SearchPaths bundleSearchPath_ = New<List<Ref<FileSysUtil::SearchPath>>>();
};

}  // namespace kr
