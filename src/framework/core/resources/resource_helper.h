#pragma once

#include "base/array.h"

namespace kr {

class AssetBundleLoadItem;

/// Addresses and dependency lists of resources. All static; only scripts ever make one.
class ResourceHelper final : public Extends<ResourceHelper> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ResourceHelper", Module::Framework);

  /// What every load key of bundle mode starts with.
  static constexpr std::string_view kBundleResourceRoot = "Assets/BundleResources/";

  /// Where a file lies on a content server: its version goes before its last point.
  static String GetAssetURL(const String& prefix, const String& relativeURL, const String& version,
                            bool usePlatform);

  /// The item, then everything that it depends on, once each and breadth first.
  static std::vector<AssetBundleLoadItem*> ProcessLoadDependence(AssetBundleLoadItem& mainHint);
  /// That list as the item has stored it, or the item alone.
  static std::vector<AssetBundleLoadItem*> GetFixedFlatDependences(AssetBundleLoadItem& hint);

  /// Byte by byte from the front, also where the ranges overlap.
  static void Copy(const Array<uint8_t>& source, int sourceOffset, const Array<uint8_t>& target,
                   int targetOffset, int count);
};

}  // namespace kr
