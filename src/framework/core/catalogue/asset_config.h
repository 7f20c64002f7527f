#pragma once

#include "base/list.h"
#include "framework/core/catalogue/asset_list.h"

namespace kr {

/// The catalogue: every file that the game can load or download, and the patch archives that lead
/// to this version. An absent list and an empty one mean the same.
class AssetConfig final : public Extends<AssetConfig> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Korvalith.AssetConfig", Module::Framework);
  static constexpr std::string_view kAssetConfigFileName = "AssetConfig.bytes";

  using Nodes = ListRef<Ref<AssetNode>>;

  /// The first catalogue along the search paths, read once; version "0" if there is none.
  static Ref<AssetConfig> defaultConfig();
  /// Stores `newDefaultConfig` in the folder `outputPath` and makes it the default. The file is
  /// replaced in one step, so a kill leaves the old catalogue or the new one; a failure throws and
  /// leaves the old default.
  static void UpdateDefault(const Ref<AssetConfig>& newDefaultConfig, const String& outputPath);

  /// For the host, after it has changed the store: the next `defaultConfig` reads anew.
  static void ForgetDefault();
  /// For the host, which reads the store's catalogue at the start before anyone else: the first
  /// `defaultConfig` takes that rather than read the same file again. Nothing if one was taken.
  static void OfferDefault(const Ref<AssetConfig>& config);

  /// 1 if `a` is newer, -1 if `b` is, else 0. Throws a format exception for a part of either that
  /// it reaches and that is not a number.
  static int VersionCompare(const String& a, const String& b);

  /// Null if the file is missing or unreadable.
  static Ref<AssetConfig> LoadFromPackage(const String& relativePath);
  static Ref<AssetConfig> LoadFromDisk(const String& fullPath);

  /// Changed entries come first, in local order, then new ones in remote order.
  static void FindUpdateAssets(const Ref<AssetConfig>& local, const Ref<AssetConfig>& remote,
                               Out<Nodes> updateOrAddAssets, Out<Nodes> deleteAssets);

  bool isResEmpty() const { return !resList || resList->nodeCount() == 0; }
  bool isPatchEmpty() const { return !patchList || patchList->nodeCount() == 0; }

  String version;
  Ref<AssetList> resList;
  Ref<AssetList> patchList;
};

}  // namespace kr
