#include "host/asset_check.h"

#include "framework/core/catalogue/asset_config.h"
#include "framework/core/files/file_sys_util.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/files/withheld_files.h"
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

/// Nothing if either catalogue cannot be read or has no proper version.
std::optional<int> CompareVersions(const AssetConfig* stored, const AssetConfig* packaged) {
  std::optional<int> order;
  if (stored && packaged)
    Guarded([&] { order = AssetConfig::VersionCompare(stored->version, packaged->version); });
  return order;
}

/// Whether the package serves each file that the store's catalogue lists but the store never
/// downloaded in the version that the catalogue names. A store built over an older package leaves
/// those files to the package, and a new package may hold other versions of them.
bool PackageAgreesWithStore(AssetConfig& stored, AssetConfig& packaged,
                            const std::string& storagePath) {
  if (stored.isResEmpty()) return true;
  for (const Ref<AssetNode>& entry : stored.resList->nodes) {
    if (!entry || entry->placeHolder()) continue;
    if (Files::Exists(JoinPath(storagePath, entry->url()))) continue;
    const Ref<AssetNode> served = packaged.resList ? packaged.resList->Find(entry->id) : nullptr;
    if (served && served->md5() != entry->md5()) {
      Log::Info("The store is set aside: the package holds another version of {}", entry->id);
      return false;
    }
  }
  return true;
}

/// An outdated store moves aside, where later downloads can still take unchanged files from it.
void KeepDownloadedDynamicAssets(const std::string& storagePath,
                                 const std::string& storageCachePath) {
  constexpr std::string_view kCatalogue = AssetConfig::kAssetConfigFileName;
  const auto stored = AssetConfig::LoadFromDisk(JoinPath(storagePath, kCatalogue));
  const auto packaged = stored ? AssetConfig::LoadFromPackage(kCatalogue) : nullptr;
  const std::optional<int> order = CompareVersions(stored.get(), packaged.get());
  if (!order) return EmptyStore(storagePath);
  if (*order >= 0 && PackageAgreesWithStore(*stored, *packaged, storagePath)) return;
  Files::DeleteDirectory(storageCachePath);
  Files::Move(storagePath, storageCachePath);
}

/// The downloads in progress: where the update keeps them by default, and where it was last
/// configured to keep them. Only a folder of that name is ever emptied on the preference's word.
void DeleteDownloadsInProgress() {
  Files::DeleteDirectory(DataFolder(kTempAssetsFolder));
  const std::string configured =
      Preferences::GetString(ResourceUpdateManager::kTempFolderKey).value();
  const std::string_view name = std::string_view(configured).substr(configured.rfind('/') + 1);
  if (name == kTempAssetsFolder) Files::DeleteDirectory(configured);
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
  DeleteDownloadsInProgress();
  // The save that ends the repair must not reach the disk without what it ends: a power cut could
  // otherwise bring back a store that no request and no changed version would repair again.
  Files::Flush(Application::persistentDataPath());
  // After a reset, the catalogue in memory may be that of the store which is now gone, and so may
  // the files that a failed update withheld from it.
  AssetConfig::ForgetDefault();
  WithheldFiles::Clear();
  Preferences::DeleteKey(kRemoveAllAssetsKey);
}

/// The game reads the store's catalogue before anything else, and cannot start if it fails. What
/// is read here is what it would read, for as long as no repair changes the store.
bool HasUnreadableCatalogue(const std::string& storagePath) {
  const std::string file = JoinPath(storagePath, AssetConfig::kAssetConfigFileName);
  if (!Files::Exists(file)) return false;
  if (const Ref<AssetConfig> stored = AssetConfig::LoadFromDisk(file)) {
    AssetConfig::OfferDefault(stored);
    return false;
  }
  Log::Info("The store is emptied: its catalogue cannot be read");
  return true;
}

void ValidateUpdate() {
  const std::string storagePath = DataFolder(kRemoteAssetsFolder);
  const String lastVersion = Preferences::GetString(kLastHotUpdateVersionKey, nullptr);
  const bool packageChanged =
      !lastVersion.isNull() && lastVersion != build_info::kPackageGameVersion;
  const bool wipe = IsWipeDue(storagePath) || HasUnreadableCatalogue(storagePath);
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
