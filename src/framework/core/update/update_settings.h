#pragma once

#include "framework/core/catalogue/asset_config.h"

namespace kr {

/// How the update manager has been configured.
struct UpdateSettings {
  /// Negative when the first version is the older.
  using VersionComparer = Func<String, String, int>;
  using SaveCallback = Action<Ref<AssetConfig>>;

  bool IsOlder(const String& version, const String& other) const {
    return versionCompareFunc(version, other) < 0;
  }

  std::string cdn;
  std::string storeFolder;  ///< "RemoteAssets".
  std::string tempFolder;   ///< "TempAssets".
  int maxDownloadNum = 0;
  /// Attempts for each file, and for the catalogue.
  int retryCount = 0;
  VersionComparer versionCompareFunc;
  SaveCallback saveAssetConfigCallback;
};

}  // namespace kr
