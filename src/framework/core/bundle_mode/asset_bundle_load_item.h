#pragma once

#include <vector>

#include "framework/core/resources/abstract_load_item.h"

namespace kr {

class AssetNode;
class IBundleLoadHandle;

/// Whether a bundle is on the device.
enum class AssetBundleUrlMode {
  NotSure,
  Local,   ///< It has been downloaded.
  Remote,  ///< It must be downloaded first.
};

/// The load item of one catalogue entry. Its `url` is the bundle's relative path, and after a
/// download its full one.
class AssetBundleLoadItem final : public AbstractLoadItem {
 public:
  /// Borrowed from the mode, which owns all items; dependencies may form cycles.
  using Items = std::vector<AssetBundleLoadItem*>;

  explicit AssetBundleLoadItem(const Ref<AssetNode>& entry);

  const std::string& itemID() const override { return id; }

  /// Takes one count on the bundle of the item and of each of its dependencies, unless it holds
  /// them already: however often an item is loaded, it is released once.
  void HoldBundles();
  /// Gives those counts back and closes the bundles that have none left. True if one of those was
  /// not open.
  bool ReleaseBundles();
  /// Gives the bundle's handle back; false if there was none.
  bool RecycleBundle();

  /// The load key, and the asset's name in its bundle.
  const std::string id;
  const Ref<AssetNode> node;
  const bool otherDepend;

  AssetBundleUrlMode urlMode = AssetBundleUrlMode::NotSure;
  Ref<IBundleLoadHandle> bundleHandle;
  /// How many loaded items need this one's bundle open.
  int bundleRefCount = 0;

  Items dependence;
  /// Empty until the first load, and for an item without dependencies.
  Items flatDependence;

 private:
  bool holdsBundles_ = false;
};

}  // namespace kr
