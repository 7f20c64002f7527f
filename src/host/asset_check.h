#pragma once

namespace kr {

/// Makes the downloaded store the first file search path and the package the second, and repairs
/// the store after an interrupted update, on request, when the package has changed, or when the
/// store's catalogue cannot be read.
///
/// Whatever calls for a repair stays on the disk until the repair is complete, so one that fails or
/// is cut off runs again at the next start. A failure of the file system is thrown.
void DoAssetCheck();

/// The preference that holds the package's game version as of the last start.
inline constexpr const char* kLastHotUpdateVersionKey = "LastHotUpdateVersion";
/// The preference whose value 1 has the next start empty the store.
inline constexpr const char* kRemoveAllAssetsKey = "HotUpdateRemoveAllAssets";

}  // namespace kr
