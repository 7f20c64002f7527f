#include "host/asset_check.h"

#include "framework/core/catalogue/asset_config.h"
#include "framework/core/files/file_sys_util.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/update/resource_update_manager.h"
#include "host/build_info.h"
#include "host/out_of_package_assets.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/preferences.h"

namespace kr {
namespace {

std::string DataFolder(std::string_view name) {
  return fmt::format("{}/{}", Application::persistentDataPath(), name);
}

void RequestWipeDurably() {
  Preferences::SetInt(kRemoveAllAssetsKey, 1);
  Preferences::Save();
}

void EmptyStore(const std::string& storagePath) {
  // Half a store must never pass for a whole one, whatever made us start deleting it.
  RequestWipeDurably();
  Files::DeleteDirectory(storagePath);
  Files::CreateDirectory(storagePath);
}

/// Turns the update's marker into a wipe request, before the test that removes the marker.
bool IsWipeDue(const std::string& storagePath) {
  if (Files::Exists(fmt::format("{}/{}", storagePath, ResourceUpdateManager::kBlockFileName))) {
    RequestWipeDurably();
  }
  return !ResourceUpdateManager::ValidateUpdateComplete(storagePath) ||
         Preferences::GetInt(kRemoveAllAssetsKey) == 1;
}

/// Nothing if a catalogue cannot be read or has no proper version.
std::optional<int> CompareStoreWithPackage(const std::string& storagePath) {
  constexpr std::string_view kCatalogue = AssetConfig::kAssetConfigFileName;
  const auto stored = AssetConfig::LoadFromDisk(fmt::format("{}/{}", storagePath, kCatalogue));
  const auto packaged = stored ? AssetConfig::LoadFromPackage(kCatalogue) : nullptr;
  std::optional<int> order;
  if (packaged)
    Guarded([&] { order = AssetConfig::VersionCompare(stored->version, packaged->version); });
  return order;
}

/// An outdated store moves aside, where later downloads can still take unchanged files from it.
void KeepDownloadedDynamicAssets(const std::string& storagePath,
                                 const std::string& storageCachePath) {
  const std::optional<int> order = CompareStoreWithPackage(storagePath);
  if (!order) return EmptyStore(storagePath);
  if (*order >= 0) return;
  Files::DeleteDirectory(storageCachePath);
  Files::Move(storagePath, storageCachePath);
}

void Repair(const std::string& storagePath, bool wipe) {
  Log::Info("@HUM: TRY TO REMOVE ALL ASSETS!");
  if (Files::DirectoryExists(storagePath)) {
    const Ref<HashSet<String>> downloaded = OutOfPackageAssets::list();
    if (wipe || !downloaded || downloaded->count() == 0) {
      EmptyStore(storagePath);
    } else {
      KeepDownloadedDynamicAssets(storagePath, DataFolder(kCacheAssetsFolder));
    }
  }
  Files::DeleteDirectory(DataFolder(kTempAssetsFolder));
  // After a reset, the catalogue in memory may be that of the store which is now gone.
  AssetConfig::ForgetDefault();
  Preferences::DeleteKey(kRemoveAllAssetsKey);
}

void ValidateUpdate() {
  const std::string storagePath = DataFolder(kRemoteAssetsFolder);
  const String lastVersion = Preferences::GetString(kLastHotUpdateVersionKey, nullptr);
  const bool packageChanged =
      !lastVersion.isNull() && lastVersion != build_info::kPackageGameVersion;
  const bool wipe = IsWipeDue(storagePath);
  if (wipe || packageChanged) Repair(storagePath, wipe);

  // One write ends the repair: it stores the version and drops the wipe request together.
  Preferences::SetString(kLastHotUpdateVersionKey, build_info::kPackageGameVersion);
  Preferences::Save();
}

}  // namespace

void DoAssetCheck() {
  using SearchPath = FileSysUtil::SearchPath;
  const auto paths = New<List<Ref<SearchPath>>>();
  paths->Add(New<SearchPath>(DataFolder(kRemoteAssetsFolder), FileSysUtil::PersistType::Disk));
  paths->Add(New<SearchPath>("", FileSysUtil::PersistType::Package));
  FileSysUtil::SetSearchPath(paths);
  ValidateUpdate();
}

}  // namespace kr
