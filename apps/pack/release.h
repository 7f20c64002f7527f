#pragma once

#include <set>
#include <vector>

#include "framework/core/catalogue/asset_config.h"
#include "pack/stored_forms.h"

namespace kr {

/// One version of a game's content, which can be written as an application package or published
/// for a content server.
class Release {
 public:
  static constexpr std::string_view kLoadKeyPrefix = "Assets/BundleResources/";

  struct PackageOptions {
    /// Joins the bundles into one file, found through the offset table.
    bool useOffsetTable = false;
    /// Files that the catalogue lists but the game must download.
    std::set<std::string> leftOut;
  };

  struct PublishOptions {
    /// Stores a file compressed where that makes it smaller.
    bool compress = false;
    /// The earlier releases for each of which there is to be a patch archive.
    std::vector<Release> patchFrom;
  };

  /// What a game must be told in order to update itself.
  struct Publication {
    /// From the server's base address; it begins with a slash.
    std::string cataloguePath;
    /// The catalogue's MD5 text.
    std::string catalogueId;
  };

  /// Each folder directly in "Bundles" becomes a bundle of its name, "BuiltInResources" the
  /// package's built-in resources, and any other file an entry as it is.
  static Release FromFolder(std::string version, const std::string& folder);

  /// Writes a compressed catalogue where a server that serves `folder` would have it.
  static Publication PublishCatalogue(const std::string& folder, const Ref<AssetConfig>& catalogue);

  explicit Release(std::string version) : version_(std::move(version)) {}

  /// An entry whose id is its path. Throws for an empty file, which no download would accept.
  void AddFile(const std::string& path, std::string bytes);
  /// An entry for each asset, whose id is the load-key prefix and its name. An asset depends on
  /// those whose ids it mentions in quotes.
  void AddBundle(const std::string& path, const FileSet& assets);

  const FileSet& files() const { return files_; }
  /// As the package has it: nothing compressed, no patches.
  Ref<AssetConfig> Catalogue() const;

  void WritePackage(const std::string& folder, const PackageOptions& options) const;
  /// Adds to what `folder` holds already, so that it can serve several versions.
  /// Gives the catalogue, for callers that want to alter it before `PublishCatalogue`.
  Ref<AssetConfig> PublishFiles(const std::string& folder, const PublishOptions& options) const;
  Publication Publish(const std::string& folder, const PublishOptions& options) const;

 private:
  struct Entry {
    std::string path;
    std::set<std::string> mentionedIds;
  };

  void AddEntry(const std::string& id, Entry entry);
  Ref<AssetNode> PublishPatch(const std::string& folder, const Release& earlier) const;

  std::string version_;
  FileSet files_;
  std::set<std::string> bundlePaths_;
  std::map<std::string, Entry> entries_;
  FileSet builtInResources_;
};

}  // namespace kr
