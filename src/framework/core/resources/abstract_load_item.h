#pragma once

#include "base/ref.h"

namespace kr {

class IUAssetLoadHandle;

/// All that a loading mode knows about one load key. It is reused after a release.
class AbstractLoadItem : public Object {
 public:
  /// The key under which the item is known.
  virtual const std::string& itemID() const { return url; }

  /// What the mode loads from.
  std::string url;

  /// One for the item itself once it has an asset handle, one for a load in flight, one for each
  /// place in the instance queue and one for each object handed out.
  int objRefCount = 0;

  Ref<IUAssetLoadHandle> assetHandle;

  /// The instance id of the loaded asset itself.
  bool instanceIDAquired = false;
  int instanceID = -1;

  /// The earliest `RealTimer` time at which the item may be released.
  double destoryTime = 0;
  bool inRecycle = false;
  WeakRef<AbstractLoadItem> next;

 protected:
  explicit AbstractLoadItem(std::string path) : url(std::move(path)) {}
};

}  // namespace kr
