#pragma once

#include "framework/core/resources/abstract_resource_facade_impl.h"

namespace kr {

class AssetList;
class AssetNode;

/// The loading mode over asset bundles. Every key must be an entry of the catalogue, which names
/// its bundle and the entries whose bundles must be open before it.
class BundleResourceFacadeImpl final : public AbstractResourceFacadeImpl {
 public:
  static constexpr std::string_view kOffsetTableFileName = "BundleOffsetTable.bytes";

  BundleResourceFacadeImpl();

  std::string GenerateLoadURL(std::string_view prefix, std::string_view localPath,
                              std::string_view extension) const override;
  Ref<Object> LoadAllAssetOnce(const std::string& url, const Type& type) override;

 private:
  void DoInitialize(const IResourceInitConfig& initConfig) override;
  AbstractLoadItem* CreateLoadItem(const std::string& url) override;
  bool ReleaseLoadItem(AbstractLoadItem& item) override;
  void UnloadAll() override;

  std::vector<Ref<AssetNode>> DependenciesOf(const AssetNode& entry) const;
  std::vector<Ref<AssetNode>> EntriesWithoutItem(const Ref<AssetNode>& first) const;

  Ref<AssetList> assetConfig_;
  bool unloadWhenDispose_ = true;
};

}  // namespace kr
