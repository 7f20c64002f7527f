/*
 * Copies a package file out of the native helper's buffer into a managed array and then gives the
 * buffer back. The package root is set again before each read, so no earlier call to
 * `MountPackage` is needed.
 */
#include "framework/core/files/streaming_asset_reader.h"

#include "base/bytes.h"
#include "base/scope_exit.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/log.h"
#include "platform/native_helper/native_helper.h"

namespace kr {

Array<uint8_t> StreamingAssetReader::ReadStreamingAsset(const std::string& path) {
  int32_t size = 0;
  void* bytes = ReadAssetsBytes(path, size);
  // A negative size marks a failed read; zero is an empty file.
  if (size < 0) {
    Log::Error("Read Assets Error {}", path);
    return nullptr;
  }

  // Runs after the return value is built, so the copy is made before the buffer goes.
  const ScopeExit giveBack = [&] {
    if (size > 0) ReleaseBytes(bytes);
  };
  return ToByteArray({static_cast<const char*>(bytes), static_cast<size_t>(size)});
}

void* StreamingAssetReader::ReadAssetsBytes(const std::string& path, Out<int32_t> size) {
  MountPackage();
  return native_helper::ReadAssetsBytes(path.c_str(), &*size);
}

void StreamingAssetReader::ReleaseBytes(void* bytes) {
  native_helper::ReleaseBytes(bytes);
}

void StreamingAssetReader::MountPackage() {
  native_helper::SetPackageRoot(Application::packagePath().c_str());
}

}  // namespace kr
