#pragma once

#include "base/array.h"
#include "base/out.h"

namespace kr {

/// Reads the files of the application package, which only the native helper library can reach.
struct StreamingAssetReader {
  /// Logs an error and gives null for a file that cannot be read.
  static Array<uint8_t> ReadStreamingAsset(const std::string& path);

  /// The library's own entry points (see native_helper.h).
  static void* ReadAssetsBytes(const std::string& path, Out<int32_t> size);
  static void ReleaseBytes(void* bytes);

  /// Tells the library where the running application's package is.
  static void MountPackage();
};

}  // namespace kr
