/*
 * Runs the start-up check of the downloaded store against a table of starts, and compares what it
 * leaves on disk, in the preferences and in memory. Each row gives the versions, preferences and
 * faults that the check meets, and what should become of the store. The fixture turns the row into
 * files and preferences before the test body calls the check. One test looks at the folders, the
 * order of lasting writes and the saved preferences; another counts readings of the store's
 * catalogue. A last test, outside the table, covers the temporary folder that an update is
 * configured with.
 */
#include "host/asset_check.h"

#include <filesystem>

#include "framework/core/catalogue/asset_config.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/update/resource_update_manager.h"
#include "host/out_of_package_assets.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/preferences.h"
#include "support/disk_journal.h"
#include "support/engine_test.h"

namespace kr {
namespace {

// All but Untouched count as a repair, which also removes TempAssets. Kept leaves the store's
// files after a repair, Emptied leaves a folder without files, and MovedToCache and Absent leave
// no store folder.
enum class Store { Untouched, Kept, Emptied, MovedToCache, Absent };

// The defaults describe a first start after a package change, with a store newer than the package,
// so a row that overrides nothing expects Kept.
struct Start {
  const char* name;
  Store outcome;
  // Null leaves the preference unset. "1.333.1" is what every start must end with, so a row that
  // begins with it has no change of package.
  const char* lastVersion = "1.333.0";
  const char* storeVersion = "1.0.1900";  ///< Null for no store, empty for no catalogue.
  // Empty for no catalogue, but never null: DefaultAfter reads its first character.
  const char* packageVersion = "1.0.1875";
  // 0 sets no preference. 1 asks for a wipe; 2 must neither cause one nor be cleared.
  int wipeRequest = 0;
  bool blocked = false;
  bool hasDownloadedAssets = true;
  /// The checksum that the package gives a file that the store lists but left to the package.
  const char* packagedChecksum = "same";
  /// The store's catalogue claims more than a catalogue can be.
  bool catalogueIsUnreadable = false;
};

// The names become parts of test names, so they must be unique and hold only letters and digits.
const Start kStarts[] = {
    {"FirstStart", Store::Untouched, nullptr},
    {"SamePackage", Store::Untouched, "1.333.1"},
    {.name = "OtherRequest",
     .outcome = Store::Untouched,
     .lastVersion = "1.333.1",
     .wipeRequest = 2},
    {.name = "WipeRequest", .outcome = Store::Emptied, .lastVersion = "1.333.1", .wipeRequest = 1},
    {.name = "Blocked", .outcome = Store::Emptied, .lastVersion = nullptr, .blocked = true},
    {"NewerStore", Store::Kept},
    {.name = "EqualStore", .outcome = Store::Kept, .storeVersion = "1.0.1875"},
    {.name = "OlderStore", .outcome = Store::MovedToCache, .storeVersion = "1.0.1800"},
    {.name = "NothingIsDownloaded", .outcome = Store::Emptied, .hasDownloadedAssets = false},
    {.name = "NoStore", .outcome = Store::Absent, .storeVersion = nullptr},
    {.name = "NoStoreCatalogue", .outcome = Store::Emptied, .storeVersion = ""},
    {.name = "NoPackageCatalogue", .outcome = Store::Emptied, .packageVersion = ""},
    {.name = "VersionIsNoNumber", .outcome = Store::Emptied, .storeVersion = "1.x"},
    {.name = "UnreadableStoreCatalogue", .outcome = Store::Emptied, .catalogueIsUnreadable = true},
    {.name = "UnreadableStoreCatalogueOfTheSamePackage",
     .outcome = Store::Emptied,
     .lastVersion = "1.333.1",
     .catalogueIsUnreadable = true},
    {.name = "PackageServesAnotherVersion",
     .outcome = Store::MovedToCache,
     .packagedChecksum = "other"},
    {.name = "PackageLacksWhatTheStoreLeftToIt",
     .outcome = Store::Kept,
     .packagedChecksum = nullptr},
};

Ref<AssetNode> Entry(const char* id, const char* checksum) {
  const auto entry = New<AssetNode>();
  entry->id = id;
  entry->setUrl(fmt::format("Bundles/{}", id));
  entry->setMd5(checksum);
  return entry;
}

// An empty version writes nothing, which is how a row goes without a catalogue.
void WriteCatalogue(const std::string& folder, const String& version,
                    const std::vector<Ref<AssetNode>>& entries) {
  if (version.empty()) return;
  const auto catalogue = New<AssetConfig>();
  catalogue->version = version;
  catalogue->resList = New<AssetList>();
  catalogue->resList->nodes = Array<Ref<AssetNode>>::Of(entries);
  AssetConfig::UpdateDefault(catalogue, folder);
}

class AssetCheckTest : public EngineTest, public testing::WithParamInterface<Start> {
 protected:
  void SetUp() override {
    const Start& start = GetParam();
    // The store downloaded one file and left the other to the package.
    std::vector<Ref<AssetNode>> packaged;
    // With "other" the package lists the file under a checksum that differs from the store's
    // "same"; with null it does not list it at all.
    if (start.packagedChecksum) packaged.push_back(Entry("packaged", start.packagedChecksum));
    WriteCatalogue(package.path(), start.packageVersion, packaged);
    WriteCatalogue(data / "RemoteAssets", start.storeVersion,
                   {Entry("downloaded", "new"), Entry("packaged", "same")});
    // Written for an empty version too, which makes a store that has a file but no catalogue.
    if (start.storeVersion) data.Write("RemoteAssets/Bundles/downloaded", "");
    // Must follow the writing of the catalogue, since only an existing file can be resized. The
    // length is 3 GiB, more than a signed 32-bit size can hold.
    if (start.catalogueIsUnreadable) {
      // Sparse, as a torn file may be: its length without its bytes.
      std::filesystem::resize_file(data / "RemoteAssets/AssetConfig.bytes", uint64_t{3} << 30);
    }
    if (start.blocked) data.Write("RemoteAssets/Assets.block", "");
    // This file and the next are markers: they show whether the temporary folder was cleared and
    // whether an older cache was replaced.
    data.Write("TempAssets/partial", "");
    data.Write("CacheAssets/older", "");
    if (start.lastVersion) Preferences::SetString(kLastHotUpdateVersionKey, start.lastVersion);
    if (start.wipeRequest) Preferences::SetInt(kRemoveAllAssetsKey, start.wipeRequest);
    if (!start.hasDownloadedAssets) OutOfPackageAssets::list()->Clear();
  }

  /// The default catalogue's version after the start, if it read one anew.
  static const char* DefaultAfter(bool readsAnew) {
    const Start& start = GetParam();
    if (!readsAnew) return "in memory";
    const bool stays = start.outcome == Store::Untouched || start.outcome == Store::Kept;
    if (stays) return start.storeVersion;
    // A store that is gone hands over to the package: OlderStore expects "1.0.1875", and
    // NoPackageCatalogue "0".
    return *start.packageVersion ? start.packageVersion : "0";
  }
};

TEST_P(AssetCheckTest, LeavesTheStoreAsTheStartCallsFor) {
  // What the game would have changed in memory.
  AssetConfig::defaultConfig()->version = "in memory";
  // Created after the set-up and before the check, so that it watches the check's own writes.
  const DiskJournal journal(data.path());
  DoAssetCheck();
  // What the repair did lasts through a power cut before the preference that ends it, and a
  // request to wipe before the store changes.
  const std::string preferences = data / "Preferences.bytes";
  EXPECT_TRUE(journal.IsDurableBefore(data / "RemoteAssets", preferences));
  EXPECT_TRUE(journal.IsDurableBefore(data / "CacheAssets", preferences));
  EXPECT_TRUE(journal.IsDurableBefore(preferences, data / "RemoteAssets"));

  const Store outcome = GetParam().outcome;
  const bool repaired = outcome != Store::Untouched;
  const bool stays = outcome == Store::Untouched || outcome == Store::Kept;
  // The two files are the catalogue and the downloaded bundle; the packaged one is listed but has
  // no file in the store.
  EXPECT_EQ(Files::List(data / "RemoteAssets").size(), stays ? 2u : 0u);
  EXPECT_EQ(Files::DirectoryExists(data / "RemoteAssets"), stays || outcome == Store::Emptied);
  EXPECT_EQ(Files::Exists(data / "CacheAssets/Bundles/downloaded"), outcome == Store::MovedToCache);
  // A store that moves to the cache replaces what was there, while other outcomes leave the older
  // cache alone.
  EXPECT_EQ(Files::Exists(data / "CacheAssets/older"), outcome != Store::MovedToCache);
  EXPECT_EQ(Files::DirectoryExists(data / "TempAssets"), !repaired);
  EXPECT_EQ(log.Contains("@HUM: TRY TO REMOVE ALL ASSETS!"), repaired);
  // After a reset, the one in memory stays unless the store was repaired.
  EXPECT_EQ(AssetConfig::defaultConfig()->version, DefaultAfter(repaired));

  // After a restart the preferences show what was really saved, not just what was set in memory.
  RestartEngine();
  EXPECT_EQ(Preferences::GetString(kLastHotUpdateVersionKey), "1.333.1");
  EXPECT_EQ(Preferences::GetInt(kRemoveAllAssetsKey), repaired ? 0 : GetParam().wipeRequest);
}

TEST_P(AssetCheckTest, AFreshStartReadsTheStoreCatalogueOnlyOnce) {
  // Without this, a default already in memory could spare the reading that is to be counted.
  AssetConfig::ForgetDefault();
  const std::string catalogue = data / "RemoteAssets/AssetConfig.bytes";
  int reads = 0;
  Files::SetReadObserver([&](const std::string& file) { reads += file == catalogue; });
  DoAssetCheck();
  // Asked for while the observer is still set, so that a reading it causes is counted too.
  const String version = AssetConfig::defaultConfig()->version;
  // The observer refers to locals of this test, so it must be gone before they are.
  Files::SetReadObserver(nullptr);

  // Where nothing was repaired, the check's own reading serves the game.
  if (GetParam().outcome == Store::Untouched) {
    EXPECT_EQ(reads, 1);
  }
  EXPECT_EQ(version, DefaultAfter(true));
}

INSTANTIATE_TEST_SUITE_P(Starts, AssetCheckTest, testing::ValuesIn(kStarts),
                         [](const auto& test) { return test.param.name; });

using AssetCheckRepairTest = EngineTest;

// Configures an update but starts none: the file written below stands for its unfinished download.
TEST_F(AssetCheckRepairTest, EmptiesTheFolderThatTheUpdateDownloadsInto) {
  const auto update = New<ResourceUpdateManager>();
  update->Configure(
      "http://127.0.0.1:9", data.path(), Application::temporaryCachePath(), [](const auto&) {}, 0,
      0, nullptr);
  const std::string partial = JoinPath(Application::temporaryCachePath(), "TempAssets/partial");
  Files::Write(partial, "");
  Preferences::SetInt(kRemoveAllAssetsKey, 1);
  // The request has to be saved before the restart, or the check might not find it and would have
  // no reason to repair.
  Preferences::Save();

  RestartEngine();
  DoAssetCheck();
  EXPECT_FALSE(Files::Exists(partial));
}

}  // namespace
}  // namespace kr
