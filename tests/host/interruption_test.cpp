#include <gmock/gmock.h>

#include <filesystem>
#include <list>
#include <thread>

#include "base/bytes.h"
#include "bindings/support/script_test.h"
#include "content_server/content_server.h"
#include "framework/core/bundle_mode/bundle_load_handle.h"
#include "framework/core/bundle_mode/bundle_load_manager.h"
#include "framework/core/download/content_address.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/files/file_sys_util.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/update/patch_archive.h"
#include "framework/core/update/resource_update_manager.h"
#include "framework/core/update/write_behind.h"
#include "framework/core/util/common_util.h"
#include "framework/core/util/memory_environment.h"
#include "host/asset_check.h"
#include "host/reset/teardown.h"
#include "pack/release.h"
#include "pack/stored_forms.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/clock.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/preferences.h"
#include "platform/engine/services/thread_pool.h"
#include "support/disk_journal.h"
#include "support/random_sequences.h"

// A process that is killed leaves the disk as it was at that moment. So these tests copy the data
// folder before each change to it, and then start a fresh engine on each of the copies. The
// scripts are there for an update whose catalogue a script saves.

namespace kr {
namespace {

namespace fs = std::filesystem;
using UpdateResult = ResourceUpdateManager::UpdateResult;

constexpr const char* kFileNames[] = {"Assemblies/ScriptProj.dll", "Bundles/a.ab", "Bundles/b.ab",
                                      "Bundles/c.ab", "Bundles/new/d.ab"};

/// The name of the one asset in each bundle.
constexpr char kBundleAsset[] = "content.txt";

/// A bundle whose asset is `size` times the letter, and which ends with it: the same letter gives
/// the same bytes, whichever file holds them.
std::string BundleOf(char letter, size_t size = 100) {
  return BundleFile::Pack({{kBundleAsset, std::string(size, letter)}});
}

/// Each letter is the content of one of those files; a dash leaves it out. The bundles can be
/// opened.
Release MakeRelease(const char* version, std::string_view contents) {
  Release release(version);
  for (size_t i = 0; i < contents.size(); ++i) {
    if (contents[i] == '-') continue;
    const std::string_view name = kFileNames[i];
    release.AddFile(kFileNames[i], name.starts_with("Bundles/") ? BundleOf(contents[i])
                                                                : std::string(100, contents[i]));
  }
  return release;
}

class InterruptionTest : public ScriptTest {
 protected:
  struct Interruption {
    std::string before;
    ScratchFolder disk;
  };
  using Interruptions = std::list<Interruption>;

  InterruptionTest() {
    releases.at("1").WritePackage(package.path(), {});
    server.Serve(published.path());
  }

  void Start() {
    RestartEngine();
    GameObject::Create()->AddComponent<GlobalScheduler>();
    DoAssetCheck();
  }

  void StartOn(const ScratchFolder& disk) {
    fs::remove_all(data.path());
    fs::copy(disk.path(), data.path(), fs::copy_options::recursive);
    Start();
  }

  /// Every state in which `work` could leave the disk before it is done.
  Interruptions Interrupt(FunctionRef<void()> work) {
    Interruptions interruptions;
    Files::SetObserver([&](std::string_view operation, const std::string& path) {
      // A flush changes nothing that a kill could catch half-done.
      if (operation == "flush" || !path.starts_with(data.path())) return;
      Interruption& cut = interruptions.emplace_back();
      cut.before = fmt::format("{} {}", operation, path.substr(data.path().size()));
      std::error_code movedByAWorkerMeanwhile;
      fs::copy(data.path(), cut.disk.path(), fs::copy_options::recursive, movedByAWorkerMeanwhile);
    });
    work();
    Files::SetObserver(nullptr);
    return interruptions;
  }

  /// Publishes the version once, with a patch from version 2.
  const std::string& CataloguePath(const std::string& version) {
    if (!catalogues.contains(version)) {
      const Release::PublishOptions options{.patchFrom = {releases.at("2")}};
      catalogues[version] = releases.at(version).Publish(published.path(), options).cataloguePath;
    }
    return catalogues[version];
  }

  UpdateResult TryUpdateTo(const std::string& version) {
    const Ref<ResourceUpdateManager> manager = ResourceUpdateManager::instance();
    const auto save = [this](const Ref<AssetConfig>& catalogue) {
      const auto store = [&] {
        if (beforeSave) beforeSave();
        AssetConfig::UpdateDefault(catalogue, data / "RemoteAssets");
      };
      // As a script's callback does, which can only log what it meets.
      swallowsFailedSaves ? void(Guarded(store)) : store();
    };
    manager->Configure(server.address(), data.path(), data.path(), save, 0, 0, nullptr);

    lastResult.reset();
    manager->Start(AssetConfig::defaultConfig(), version, server.address() + CataloguePath(version),
                   nullptr, [&](UpdateResult outcome, const String&) { lastResult = outcome; });
    StepUntil([&] { return lastResult.has_value(); });
    return *lastResult;
  }

  void UpdateTo(const std::string& version) {
    EXPECT_NE(TryUpdateTo(version), UpdateResult::Failed);
  }

  /// The version whose catalogue the start loaded. That must be one release's catalogue, and each
  /// file that the game opens by it must have the size and checksum that the catalogue gives.
  std::string RunningVersion() const {
    const Ref<AssetConfig> loaded = AssetConfig::defaultConfig();
    const std::string version = loaded->version.text();
    const auto release = releases.find(version);
    if (release == releases.end()) {
      ADD_FAILURE() << "No release is version " << version;
      return version;
    }
    EXPECT_EQ(Checksums(*loaded), Checksums(*release->second.Catalogue()))
        << "The catalogue of version " << version << " is not that release's";
    std::set<std::string> listed = {std::string(AssetConfig::kAssetConfigFileName),
                                    std::string(ResourceUpdateManager::kBlockFileName)};
    for (const Ref<AssetNode>& entry : loaded->resList->nodes) {
      listed.insert(entry->url().text());
      const Array<uint8_t> found = FileSysUtil::ReadAllBytesWithSearchPath(entry->url().text());
      EXPECT_TRUE(found && found.span().size() == entry->size() &&
                  CommonUtil::GetBytesMD5(found) == entry->md5())
          << entry->url().text() << " is not that of version " << version;
    }
    // What the catalogue does not list, a later one could list, and find already there.
    for (const std::string& file : Files::List(data / "RemoteAssets")) {
      EXPECT_TRUE(listed.contains(file)) << file << " is left over in the store of " << version;
    }
    return version;
  }

  /// Whether each file of the store under a name that a release gives is that name's file in one
  /// of the releases, whole: a failure may leave a file of another version there, but never a torn
  /// one.
  testing::AssertionResult StoreHoldsNoTornFile() const {
    for (const std::string& file : Files::List(data / "RemoteAssets")) {
      const std::string bytes = Files::Read(data / ("RemoteAssets/" + file));
      bool isNamed = false;
      bool isWhole = false;
      for (const auto& [version, release] : releases) {
        const auto named = release.files().find(file);
        if (named == release.files().end()) continue;
        isNamed = true;
        isWhole = isWhole || bytes == named->second;
      }
      if (isNamed && !isWhole) {
        return testing::AssertionFailure()
               << file << " holds " << bytes.size() << " bytes that are no release's file of it";
      }
    }
    return testing::AssertionSuccess();
  }

  static std::map<std::string, std::string> Checksums(const AssetConfig& catalogue) {
    std::map<std::string, std::string> checksums;
    for (const Ref<AssetNode>& entry : catalogue.resList->nodes) {
      checksums[entry->id.text()] = entry->md5().text();
    }
    return checksums;
  }

  /// Starts on each disk, and on each that an interruption of that start would leave in turn.
  /// Returns the versions that the starts came up with.
  std::set<std::string> Recover(const Interruptions& interruptions, const std::string& target) {
    std::set<std::string> versions;
    const auto expectSoundAndUpdatable = [&] {
      versions.insert(RunningVersion());
      UpdateTo(target);
      Start();
      EXPECT_EQ(RunningVersion(), target);
    };
    for (const Interruption& first : interruptions) {
      SCOPED_TRACE("killed before " + first.before);
      const Interruptions repairs = Interrupt([&] { StartOn(first.disk); });
      expectSoundAndUpdatable();
      for (const Interruption& second : repairs) {
        SCOPED_TRACE("and again before " + second.before);
        StartOn(second.disk);
        expectSoundAndUpdatable();
      }
    }
    return versions;
  }

  /// Version 6 and a file large enough for the downloads to flush one while the others go on.
  static Release MakeLargeRelease() {
    Release release = MakeRelease("7", "cab-a");
    release.AddFile("Bundles/large.ab", BundleOf('l', WriteBehind::kSettleBytes));
    return release;
  }

  /// Version 0 is a package that serves another version of "Bundles/c.ab" than the others.
  const std::map<std::string, Release> releases = {
      {"0", MakeRelease("0", "aaab-")}, {"1", MakeRelease("1", "aaaa-")},
      {"2", MakeRelease("2", "bbba-")}, {"3", MakeRelease("3", "cc-bc")},
      {"4", MakeRelease("4", "b--a-")}, {"5", MakeRelease("5", "ddd-d")},
      {"6", MakeRelease("6", "cab-a")}, {"7", MakeLargeRelease()}};
  std::map<std::string, std::string> catalogues;
  ScratchFolder published;
  ContentServer server;
  std::function<void()> beforeSave;
  bool swallowsFailedSaves = false;
  /// That of the last update that `TryUpdateTo` made, if it has ended.
  std::optional<UpdateResult> lastResult;
};

using Versions = std::set<std::string>;

TEST_F(InterruptionTest, AnUpdateFileByFile) {
  Start();
  UpdateTo("2");
  EXPECT_EQ(Recover(Interrupt([&] { UpdateTo("3"); }), "3"), (Versions{"1", "2", "3"}));
}

TEST_F(InterruptionTest, AnUpdateByPatch) {
  Start();
  UpdateTo("2");
  MemoryEnvironment::SetValue("HOT_UPDATE_PATCH_ON", "");
  const Interruptions interruptions = Interrupt([&] { UpdateTo("3"); });
  ASSERT_EQ(server.Requests(".zip").size(), 1u);
  EXPECT_EQ(Recover(interruptions, "3"), (Versions{"1", "2", "3"}));
}

TEST_F(InterruptionTest, AnUpdateThatOnlyDropsFiles) {
  Start();
  UpdateTo("2");
  EXPECT_EQ(Recover(Interrupt([&] { UpdateTo("4"); }), "4"), (Versions{"1", "2", "4"}));
}

TEST_F(InterruptionTest, TheRepairAfterANewPackageWasInstalled) {
  Start();
  UpdateTo("2");
  Preferences::SetString(kLastHotUpdateVersionKey, "1.333.0");
  Preferences::Save();
  data.Write("CacheAssets/Bundles/older.ab", "");
  releases.at("3").WritePackage(package.path(), {});
  EXPECT_EQ(Recover(Interrupt([&] { Start(); }), "4"), (Versions{"3"}));
}

TEST_F(InterruptionTest, AWipeOnRequest) {
  Start();
  UpdateTo("2");
  Preferences::SetInt(kRemoveAllAssetsKey, 1);
  Preferences::Save();
  EXPECT_EQ(Recover(Interrupt([&] { Start(); }), "3"), (Versions{"1"}));
}

class FaultTest;

/// A fault that meets the update from version 2 to 3, or the start after that update.
struct Fault {
  const char* name;
  bool byPatch;
  /// Brings about the n-th case of the fault; false once there is none.
  bool (*strike)(FaultTest& test, size_t n);
  /// The versions that the starts after the cases run.
  Versions outcomes;

  friend void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
};

/// After the fault the game restarts, or it first updates in the same run to version 4, which takes
/// back what version 3 changes since 2, as a rollback would; the next start then updates to 5. The
/// save callback passes a failure on, or swallows it as a script's does.
struct Sequel {
  bool updatesAgain;
  bool swallowsFailedSaves;

  friend void PrintTo(const Sequel& sequel, std::ostream* out) {
    *out << (sequel.updatesAgain ? "updates again" : "restarts") << ", "
         << (sequel.swallowsFailedSaves ? "swallows" : "passes on");
  }
};

class FaultTest : public InterruptionTest,
                  public testing::WithParamInterface<std::tuple<Fault, Sequel>> {
 public:
  FaultTest() { swallowsFailedSaves = sequel.swallowsFailedSaves; }

  static bool SaveFromAScriptOntoAFullDisk(FaultTest& test, size_t n) {
    if (n > 0) return false;
    DiskJournal journal(test.data.path());
    journal.FailChange(0, "AssetConfig.bytes");
    test.Run("UpdateTests.UpdateOntoAFullDisk", test.server.address(), "3", test.CataloguePath("3"),
             test.data.path());
    return true;
  }

  enum class StepFault { FullDisk, TornWrite, FailedFlush };

  /// A full disk at a change, before it starts or after part of its bytes, or a failing one at a
  /// flush.
  template <StepFault kFault>
  static bool FailTheNthStepOfTheStore(FaultTest& test, size_t n) {
    DiskJournal journal(test.data.path());
    constexpr bool kFlush = kFault == StepFault::FailedFlush;
    const std::string part = kFlush ? "/RemoteAssets" : "/RemoteAssets/";
    if (kFault == StepFault::FullDisk) journal.FailChange(n, part);
    if (kFault == StepFault::TornWrite) {
      // Where the downloads lie on another device, placing one is a copy, which a full disk tears.
      journal.PutOnAnotherDevice(test.data / "TempAssets");
      journal.TearChange(n, part);
    }
    if (kFlush) journal.FailFlush(n, part);
    test.TryUpdateTo("3");
    // A failure that the callback swallows may still end in a success.
    const auto failable = [&](const DiskJournal::Step& step) {
      return (step.operation == "flush") == kFlush && step.path.find(part) != std::string::npos;
    };
    return static_cast<size_t>(std::ranges::count_if(journal.steps(), failable)) > n;
  }

  static bool EndADownloadWhileTheUpdatePlaces(FaultTest& test, size_t n) {
    if (n > 0) return false;
    // The game asks for the old version of a file that the store left to the package.
    const Ref<AssetConfig> old = AssetConfig::defaultConfig();
    const Ref<AssetNode> entry = old->resList->Get("Bundles/c.ab");
    const std::string address = ContentAddress("", entry->url().text(), entry->md5().text());
    test.server.Inject(address, ContentServer::Fault::Pause);
    const Ref<ResourceDownloadManager> downloads = ResourceDownloadManager::instance();
    downloads->Init(New<HashSet<String>>(), old, List<String>::Of({String(test.server.address())}),
                    test.data.path(), test.data / "Downloads");
    bool isDone = false;
    downloads->DownloadSingle(entry)->AddCompleteCallback([&](const auto&) { isDone = true; });
    StepUntil([&] { return !test.server.Requests(address).empty(); });

    // The store is held while the patch is unpacked, and each file takes a frame of its own. The
    // download is let go on at the first and has ended by the second; its check has been made by
    // the end of that frame, and the next hands its completion to the manager. The check is waited
    // for outside the observer, which it calls too, as it flushes.
    const std::string store = test.data / "RemoteAssets/";
    int unpacked = 0;
    Files::SetObserver([&](std::string_view operation, const std::string& path) {
      if (operation != "write" || !path.starts_with(store) || path.ends_with(".block")) return;
      Clock::Step(1);
      if (unpacked++ == 0) {
        test.server.Resume();
        AwaitFile(test.data / "Downloads", entry->size());
      }
    });
    int waiting = GlobalScheduler::AddFrameLimitUpdator(1, [&](const auto&) {
      if (unpacked > 0) ThreadPool::WaitUntilIdle();
    });
    EXPECT_EQ(test.TryUpdateTo("3"), UpdateResult::Success);
    Files::SetObserver(nullptr);
    GlobalScheduler::RemoveLimitUpdator(waiting);
    EXPECT_GE(unpacked, 4);
    EXPECT_FALSE(isDone) << "The download was placed while the store was held";
    StepUntil([&] { return isDone; });
    return true;
  }

  /// Until another thread has written that many bytes to a file in the folder. Should nothing
  /// arrive, the test runner's time limit fails the row.
  static void AwaitFile(const std::string& folder, uint64_t size) {
    const auto isWritten = [&] {
      const std::vector<std::string> files = Files::List(folder);
      return !files.empty() && Files::Size(folder + "/" + files.front()) == size;
    };
    while (!isWritten()) std::this_thread::yield();
  }

  static bool DamageThePatch(FaultTest& test, size_t n) {
    if (n > 0) return false;
    const Ref<AssetConfig> catalogue = test.releases.at("3").PublishFiles(
        test.published.path(), {.patchFrom = {test.releases.at("2")}});
    const Ref<AssetNode> patch = catalogue->patchList->GetAt(0);
    const std::string file =
        ContentAddress(test.published.path(), patch->url().text(), patch->md5().text());
    std::string archive = Files::Read(file);
    constexpr size_t kChecksumField = 16;
    archive[archive.find("PK\1\2") + kChecksumField] ^= 1;
    // Nothing in the catalogue refuses it as a download: unpacking has to find the damage.
    ExpectPatchRefused(test, archive);
    return true;
  }

  /// Offers the archive as version 3's patch from version 2, with nothing in the catalogue to
  /// check the download by.
  static void ExpectPatchRefused(FaultTest& test, const std::string& archive) {
    const Ref<AssetConfig> catalogue = test.releases.at("3").PublishFiles(
        test.published.path(), {.patchFrom = {test.releases.at("2")}});
    const Ref<AssetNode> patch = catalogue->patchList->GetAt(0);
    Files::Write(ContentAddress(test.published.path(), patch->url().text(), patch->md5().text()),
                 archive);
    patch->setSize(archive.size());
    patch->setCompressedSize(0);
    patch->setCrc32(0);
    test.catalogues["3"] =
        Release::PublishCatalogue(test.published.path(), catalogue).cataloguePath;
    const UpdateResult result = test.TryUpdateTo("3");
    test.catalogues.erase("3");
    EXPECT_EQ(result, UpdateResult::Failed);
  }

  /// What a power cut after an earlier attempt's downloads can leave: their lengths, without
  /// their bytes.
  static bool LeaveTornDownloads(FaultTest& test, size_t n) {
    if (n > 0) return false;
    const Ref<AssetConfig> target = test.releases.at("3").Catalogue();
    for (const Ref<AssetNode>& entry : target->resList->nodes) {
      test.data.Write("TempAssets/" + entry->md5().text(), std::string(entry->size(), '\0'));
    }
    EXPECT_EQ(test.TryUpdateTo("3"), UpdateResult::Success);
    return true;
  }

  static bool RetryAfterASaveOntoAFullDisk(FaultTest& test, size_t n) {
    if (n > 0) return false;
    {
      DiskJournal journal(test.data.path());
      journal.FailChange(0, "AssetConfig.bytes");
      EXPECT_EQ(test.TryUpdateTo("3"), UpdateResult::Failed);
    }
    const size_t requests = test.server.Requests().size();
    EXPECT_EQ(test.TryUpdateTo("3"), UpdateResult::Success);
    EXPECT_EQ(test.server.Requests().size() - requests, 1u) << "The downloads were not kept";
    return true;
  }

  /// The store's catalogue claims more than a catalogue can be, under the same package or a new.
  template <bool kNewPackage>
  static bool MakeTheStoreCatalogueUnreadable(FaultTest& test, size_t n) {
    if (n > 0) return false;
    fs::resize_file(test.data / "RemoteAssets/AssetConfig.bytes", uint64_t{3} << 30);
    return !kNewPackage || InstallPackage<'1'>(test, 0);
  }

  /// A patch that misses, misstates or adds to what version 3 changes since version 2.
  static bool OfferAPatchOfOtherFiles(FaultTest& test, size_t n) {
    const Release& target = test.releases.at("3");
    FileSet files;
    for (const char* url :
         {"Assemblies/ScriptProj.dll", "Bundles/a.ab", "Bundles/c.ab", "Bundles/new/d.ab"}) {
      files[url] = target.files().at(url);
    }
    const FileSet& earlier = test.releases.at("2").files();
    if (n == 0) files["Bundles/a.ab"] = earlier.at("Bundles/a.ab");
    if (n == 1) files.erase("Bundles/new/d.ab");
    if (n == 2) files["Bundles/b.ab"] = earlier.at("Bundles/b.ab");
    if (n > 2) return false;
    ExpectPatchRefused(test, EncodeZip(files));
    return true;
  }

  /// As an install of that version's package over the store would.
  template <char kVersion>
  static bool InstallPackage(FaultTest& test, size_t n) {
    if (n > 0) return false;
    Preferences::SetString(kLastHotUpdateVersionKey, "1.333.0");
    Preferences::Save();
    test.releases.at(std::string(1, kVersion)).WritePackage(test.package.path(), {});
    return true;
  }

 protected:
  void ExpectSoundInThisRun();

  const Fault& fault = std::get<0>(GetParam());
  const Sequel& sequel = std::get<1>(GetParam());
};

const Fault kFaults[] = {
    {"ASaveFromAScriptOntoAFullDisk", false, &FaultTest::SaveFromAScriptOntoAFullDisk, {"1"}},
    {"AFullDiskAtEachChangeOfTheStore",
     false,
     &FaultTest::FailTheNthStepOfTheStore<FaultTest::StepFault::FullDisk>,
     {"1", "2"}},
    {"AFullDiskAtEachChangeByPatch",
     true,
     &FaultTest::FailTheNthStepOfTheStore<FaultTest::StepFault::FullDisk>,
     {"1", "2"}},
    {"ATornWriteAtEachChangeOfTheStore",
     false,
     &FaultTest::FailTheNthStepOfTheStore<FaultTest::StepFault::TornWrite>,
     {"1"}},
    {"ADownloadThatEndsWhileTheUpdatePlaces",
     true,
     &FaultTest::EndADownloadWhileTheUpdatePlaces,
     {"3"}},
    {"ADamagedPatch", true, &FaultTest::DamageThePatch, {"2"}},
    {"AFailedFlushAtEachStep",
     false,
     &FaultTest::FailTheNthStepOfTheStore<FaultTest::StepFault::FailedFlush>,
     {"1", "3"}},
    {"AFailedFlushAtEachStepByPatch",
     true,
     &FaultTest::FailTheNthStepOfTheStore<FaultTest::StepFault::FailedFlush>,
     {"1", "3"}},
    {"TornDownloadsFromAnEarlierAttempt", false, &FaultTest::LeaveTornDownloads, {"3"}},
    {"ARetryAfterASaveOntoAFullDisk", false, &FaultTest::RetryAfterASaveOntoAFullDisk, {"3"}},
    {"AnUnreadableStoreCatalogue", false, &FaultTest::MakeTheStoreCatalogueUnreadable<true>, {"1"}},
    {"AnUnreadableStoreCatalogueOfTheSamePackage",
     false,
     &FaultTest::MakeTheStoreCatalogueUnreadable<false>,
     {"1"}},
    {"APatchOfOtherFiles", true, &FaultTest::OfferAPatchOfOtherFiles, {"2"}},
};

/// An install needs the next start, whose repair these rows test: the game cannot go on with it.
const Fault kPackageInstalls[] = {
    {"APackageThatAgreesWithTheStore", false, &FaultTest::InstallPackage<'2'>, {"2"}},
    {"APackageThatServesAnotherVersionOfWhatTheStoreLeftToIt",
     false,
     &FaultTest::InstallPackage<'0'>,
     {"0"}},
};

TEST_P(FaultTest, TheNextStartRunsOneVersionWholeAndCanUpdate) {
  Start();
  UpdateTo("2");
  const ScratchFolder before;
  fs::copy(data.path(), before.path(), fs::copy_options::recursive);

  Versions versions;
  // The switch lives in the engine, which each start replaces.
  const auto strike = [&](size_t n) {
    if (fault.byPatch) MemoryEnvironment::SetValue("HOT_UPDATE_PATCH_ON", "");
    lastResult.reset();
    return fault.strike(*this, n);
  };
  for (size_t n = 0; strike(n); ++n) {
    SCOPED_TRACE(fmt::format("case {}", n));
    ASSERT_LT(n, 100u);
    ExpectSoundInThisRun();
    if (sequel.updatesAgain) {
      SCOPED_TRACE("the update to 4 in the same run");
      EXPECT_EQ(TryUpdateTo("4"), UpdateResult::Success);
      EXPECT_EQ(RunningVersion(), "4");
    }
    Start();
    versions.insert(RunningVersion());
    const std::string target = sequel.updatesAgain ? "5" : "3";
    UpdateTo(target);
    Start();
    EXPECT_EQ(RunningVersion(), target);
    StartOn(before);
  }
  // An update to 4 leads elsewhere, and each start checks its version whole.
  if (!sequel.updatesAgain) {
    EXPECT_EQ(versions, fault.outcomes);
  }
}

/// The game goes on after the update that met the fault: a success must have brought the new
/// version whole, in memory too, and a failure must have left the old one whole, or the store
/// marked for the next start to wipe, where a load may fail but not give a file of another
/// version. Once the new catalogue is stored, though, the game runs by it, and the store must keep
/// its files.
void FaultTest::ExpectSoundInThisRun() {
  if (!lastResult) return;
  SCOPED_TRACE("in the same run");
  EXPECT_TRUE(StoreHoldsNoTornFile());
  const Ref<AssetConfig> stored =
      AssetConfig::LoadFromDisk(data / "RemoteAssets/AssetConfig.bytes");
  if (*lastResult == UpdateResult::Success || (stored && stored->version == "3")) {
    EXPECT_EQ(RunningVersion(), "3");
  } else if (!Files::Exists(data / "RemoteAssets/Assets.block")) {
    RunningVersion();
  } else {
    for (const Ref<AssetNode>& entry : AssetConfig::defaultConfig()->resList->nodes) {
      const Array<uint8_t> found = FileSysUtil::ReadAllBytesWithSearchPath(entry->url().text());
      EXPECT_TRUE(!found || CommonUtil::GetBytesMD5(found) == entry->md5())
          << entry->url().text() << " gives " << found.span().size()
          << " bytes that are not its file in the version in force, over the marked store";
    }
  }
}

constexpr Sequel kSequels[] = {{false, false}, {false, true}, {true, false}, {true, true}};

std::string CaseName(const testing::TestParamInfo<FaultTest::ParamType>& test) {
  const Sequel& sequel = std::get<1>(test.param);
  return fmt::format("{}{}{}", std::get<0>(test.param).name,
                     sequel.swallowsFailedSaves ? "_Swallowed" : "",
                     sequel.updatesAgain ? "_ThenUpdatedAgain" : "");
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest,
                         testing::Combine(testing::ValuesIn(kFaults), testing::ValuesIn(kSequels)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(PackageInstalls, FaultTest,
                         testing::Combine(testing::ValuesIn(kPackageInstalls),
                                          testing::Values(kSequels[0])),
                         CaseName);

/// Seeded random sequences of updates, faults, retries, loads and starts in one run of the game,
/// which no row of the fault table makes: a second update after a failed one, a callback that
/// swallows the failure as a script's does, a fault that meets the state another left. After every
/// step the oracle checks what must hold. A failure prints its seed and steps; KR_SEED=S replays
/// sequence S alone, and KR_SEQUENCES=N runs N of them (`./dev sequences N`).
class StoreSequences : public InterruptionTest {
 protected:
  using Progress = ResourceUpdateManager::UpdateProgressContext;

  enum class Fault { None, FullDisk, TornWrite, FailedFlush, ReadError, Reset, Kill };
  /// Where a reset comes from: a frame, a progress report, or the save callback, before or after
  /// it stores the catalogue.
  enum class ResetPoint { Frame, Progress, BeforeSave, AfterSave };

  /// A moment of an update, chosen by what it is doing: its n-th frame, which falls in the fetch
  /// of the catalogue or the downloads; the n-th frame that ends with this update's marker in
  /// place, counted from 1, which is the frame after the n-th slice of a patch's unpacking; or
  /// the moment before the n-th change of the store under that marker, counted from 0, which
  /// falls between two of its places.
  enum class Phase { Frame, MarkedFrame, BeforeStoreChange };
  struct Moment {
    Phase phase = Phase::Frame;
    int number = 0;
  };

  static std::string Describe(const Moment& moment) {
    switch (moment.phase) {
      case Phase::Frame:
        return fmt::format("at frame {}", moment.number);
      case Phase::MarkedFrame:
        return fmt::format("in marked frame {}", moment.number);
      case Phase::BeforeStoreChange:
        return fmt::format("before store change {} under the marker", moment.number);
    }
    return "";
  }

  struct Update {
    std::string version;
    bool byPatch = false;
    Fault fault = Fault::None;
    std::string pathPart;
    /// Which matching change, flush or read fails; the report that resets; or the change before
    /// which the game is killed.
    int number = 0;
    ResetPoint resetPoint = ResetPoint::Frame;
    /// When a reset at a frame comes.
    Moment resetMoment;
    /// The reset is the whole host's, which tears down at the next frame and checks the store.
    bool resetsHost = false;
    /// Whether, when and what the game loads as a file or opens as a bundle while the update runs:
    /// which of the entries in force it takes.
    std::optional<Moment> load;
    int loadPick = 0;
    bool loadOpens = false;
    /// What writing each file of a patch takes on the test clock, so that some unpacking spans
    /// slices and frames.
    double unpackSeconds = 0;
  };

  struct Outcome {
    std::vector<UpdateResult> results;
    std::string error;
    bool wasReset = false;
    /// What the host's reset met before its asset check: whether the store was marked, and the
    /// version that the game ran on.
    bool wasHostReset = false;
    bool wasMarkedAtHostReset = false;
    std::map<std::string, std::string> storeAtHostReset;
    std::string versionAtHostReset;
    testing::AssertionResult loadBetween = testing::AssertionSuccess();
  };

  enum class LoadKind { File, Download, Open };

  /// Each but the package's is offered, and version 7 only to some sequences, as its large file
  /// makes them slow. Version 6 takes back changes of 2, 3 and 4; version 5, all new, is the fault
  /// table's.
  static constexpr const char* kVersions[] = {"1", "2", "3", "4", "6", "7"};
  /// The packages that a sequence may install.
  static constexpr const char* kPackages[] = {"0", "1", "2", "3"};
  StoreSequences() {
    for (const char* version : kVersions) {
      const Release::PublishOptions options{
          .patchFrom = {releases.at("1"), releases.at("2"), releases.at("3"), releases.at("4")}};
      offered[version] = releases.at(version).PublishFiles(published.path(), options);
      // As a packer that computes no CRC-32 writes them: 0, which asks for no check.
      const bool lacksCrcs = version == std::string_view("3") || version == std::string_view("6");
      if (lacksCrcs) {
        for (const Ref<AssetNode>& entry : offered[version]->resList->nodes) {
          if (entry->url() == "Bundles/c.ab" || entry->url() == "Bundles/a.ab") entry->setCrc32(0);
        }
      }
      catalogues[version] =
          Release::PublishCatalogue(published.path(), offered[version]).cataloguePath;
    }
  }

  /// Runs the sequence up to the first step after which something that must hold does not.
  void RunSequence(RandomSequence& sequence) {
    for (const fs::directory_entry& entry : fs::directory_iterator(data.path())) {
      fs::remove_all(entry.path());
    }
    log.Clear();
    inPlay.clear();
    storedThenFailed = false;
    lastVersion.clear();
    if (packageVersion != "1") InstallPackage("1");
    StartGame();
    swallows = sequence.Chance(0.5);
    sequence.Step(swallows ? "a save callback that swallows failures, as a script's does"
                           : "a save callback that passes failures on");
    versions.assign(std::begin(kVersions), std::end(kVersions) - 1);
    if (sequence.Chance(0.1)) {
      versions.push_back(kVersions[std::size(kVersions) - 1]);
      sequence.Step("version 7, with a large file, on offer");
    }

    for (int steps = sequence.Between(10, 30); steps > 0; --steps) {
      testing::AssertionResult held = testing::AssertionSuccess();
      try {
        held = TakeStep(sequence);
      } catch (const std::exception& failure) {
        held = testing::AssertionFailure() << "The step threw: " << failure.what();
      }
      if (!held) {
        ADD_FAILURE() << held.message() << "\nin " << sequence.Replay();
        return;
      }
    }
  }

  testing::AssertionResult TakeStep(RandomSequence& sequence) {
    const int kind = sequence.Between(1, 100);
    if (kind <= 45 || lastVersion.empty()) {
      // Mostly a newer version: an older one only shows that nothing changes.
      std::vector<const char*> newer;
      for (const char* version : versions) {
        if (AssetConfig::VersionCompare(version, AssetConfig::defaultConfig()->version) > 0) {
          newer.push_back(version);
        }
      }
      const bool isNewer = !newer.empty() && sequence.Chance(0.85);
      lastVersion = isNewer ? newer[sequence.Between(0, static_cast<int>(newer.size()) - 1)]
                            : versions[sequence.Between(0, static_cast<int>(versions.size()) - 1)];
      return UpdateStep(sequence, DrawUpdate(sequence, lastVersion));
    }
    if (kind <= 58) return UpdateStep(sequence, DrawUpdate(sequence, lastVersion), "a retry: ");
    if (kind <= 84) return LoadStep(sequence);
    if (kind <= 91) {
      sequence.Step("a start");
      StartGame();
    } else if (kind <= 96) {
      sequence.Step("a host reset");
      ResetHost();
    } else {
      const char* version = kPackages[sequence.Between(0, std::size(kPackages) - 1)];
      sequence.Step(fmt::format("a start on the package of version {}", version));
      Preferences::SetString(kLastHotUpdateVersionKey, "1.333.0");
      Preferences::Save();
      InstallPackage(version);
      StartGame();
    }
    return CheckState();
  }

  void InstallPackage(const std::string& version) {
    for (const fs::directory_entry& entry : fs::directory_iterator(package.path())) {
      fs::remove_all(entry.path());
    }
    releases.at(version).WritePackage(package.path(), {});
    packageVersion = version;
  }

  static Update DrawUpdate(RandomSequence& sequence, const std::string& version) {
    Update update{version, sequence.Chance(0.5)};
    if (update.byPatch) {
      constexpr double kUnpackSeconds[] = {0, 0, 0.04, 0.07, 0.12};
      update.unpackSeconds = kUnpackSeconds[sequence.Between(0, std::size(kUnpackSeconds) - 1)];
    }
    if (sequence.Chance(0.7)) {
      // A patch unpacks over frames of its own; an update by files places all in one frame.
      const Phase phases[] = {Phase::Frame, Phase::MarkedFrame,
                              update.byPatch ? Phase::MarkedFrame : Phase::BeforeStoreChange,
                              Phase::BeforeStoreChange};
      const Phase phase = phases[sequence.Between(0, 3)];
      if (phase == Phase::Frame) update.load = Moment{phase, sequence.Between(1, 8)};
      if (phase == Phase::MarkedFrame) update.load = Moment{phase, sequence.Between(1, 3)};
      if (phase == Phase::BeforeStoreChange) update.load = Moment{phase, sequence.Between(0, 10)};
      update.loadPick = sequence.Between(0, 99);
      update.loadOpens = sequence.Chance(0.5);
    }
    if (sequence.Chance(0.4)) return update;
    if (version == "7" && sequence.Chance(0.5)) {
      // Mostly at the early flush of the large file, which fails only by what it flushes.
      update.fault = Fault::FailedFlush;
      update.pathPart = "/TempAssets";
      update.number = sequence.Between(0, 2);
      return update;
    }
    const auto pick = [&](std::initializer_list<const char*> parts) {
      return std::data(parts)[sequence.Between(0, static_cast<int>(parts.size()) - 1)];
    };
    update.fault = static_cast<Fault>(sequence.Between(1, 6));
    switch (update.fault) {
      case Fault::FullDisk:
      case Fault::TornWrite:
        update.pathPart = pick({"/RemoteAssets", "/TempAssets", ""});
        update.number = sequence.Between(0, 12);
        break;
      case Fault::FailedFlush:
        // "TempAssets" sees the flush of a large download while the others go on.
        update.pathPart = pick({"/RemoteAssets", "/TempAssets", ""});
        update.number = sequence.Between(0, 8);
        break;
      case Fault::ReadError:
        update.pathPart = pick({"/RemoteAssets/AssetConfig.bytes", "/TempAssets", ""});
        update.number = sequence.Between(0, 3);
        break;
      case Fault::Reset:
        update.resetPoint = static_cast<ResetPoint>(sequence.Between(0, 3));
        update.number = sequence.Between(1, 6);
        update.resetMoment = sequence.Chance(0.5)
                                 ? Moment{Phase::Frame, update.number}
                                 : Moment{Phase::MarkedFrame, (update.number + 1) / 2};
        update.resetsHost = sequence.Chance(0.5);
        break;
      case Fault::Kill:
        update.number = sequence.Between(0, 24);
        break;
      case Fault::None:
        break;
    }
    return update;
  }

  static std::string Describe(const Update& update) {
    const std::string where = update.pathPart.empty() ? "the data folder" : update.pathPart;
    std::string text = fmt::format("update to {} by {}", update.version,
                                   update.byPatch ? "patch if offered" : "files");
    if (update.unpackSeconds > 0) {
      text += fmt::format(", each unpacked file taking {} s", update.unpackSeconds);
    }
    if (update.load) {
      text += fmt::format(", {} entry {} {}", update.loadOpens ? "an open of" : "a load of",
                          update.loadPick, Describe(*update.load));
    }
    if (update.fault == Fault::Reset && update.resetsHost) text += ", a host reset asked for";
    switch (update.fault) {
      case Fault::None:
        return text;
      case Fault::FullDisk:
        return text + fmt::format(", a full disk at change {} in {}", update.number, where);
      case Fault::TornWrite:
        return text +
               fmt::format(", a full disk partway through change {} in {}", update.number, where);
      case Fault::FailedFlush:
        return text + fmt::format(", a failed flush at flush {} in {}", update.number, where);
      case Fault::ReadError:
        return text + fmt::format(", a read error at read {} in {}", update.number, where);
      case Fault::Kill:
        return text + fmt::format(", the game killed before change {}", update.number);
      case Fault::Reset:
        break;
    }
    switch (update.resetPoint) {
      case ResetPoint::Frame:
        return text + ", a reset " + Describe(update.resetMoment);
      case ResetPoint::Progress:
        return text + fmt::format(", a reset in progress report {}", update.number);
      case ResetPoint::BeforeSave:
        return text + ", a reset in the save callback before it stores";
      case ResetPoint::AfterSave:
        return text + ", a reset in the save callback after it stores";
    }
    return text;
  }

  void StartGame() {
    Start();
    InitDownloads();
  }

  /// In the same run: as a host reset tears the old game down and starts a new one.
  void ResetHost() {
    StopOldGame(nullptr);
    // Destroyed objects go at the end of a frame, the old scheduler among them.
    Step(1);
    ReleaseOldResources();
    GameObject::Create()->AddComponent<GlobalScheduler>();
    DoAssetCheck();
    InitDownloads();
  }

  /// As the game's scripts do at each start.
  void InitDownloads() {
    ResourceDownloadManager::instance()->Init(New<HashSet<String>>(), AssetConfig::defaultConfig(),
                                              List<String>::Of({String(server.address())}),
                                              data.path(), data / "Downloads");
    BundleLoadManager::instance().searchPaths = FileSysUtil::GetSearchPath();
  }

  testing::AssertionResult UpdateStep(RandomSequence& sequence, const Update& update,
                                      const std::string& prefix = "") {
    sequence.Step(prefix + Describe(update));
    const std::map<std::string, std::string> storeBefore = StoreFiles();
    const std::string versionBefore = AssetConfig::defaultConfig()->version.text();
    inPlay.insert(update.version);

    std::optional<ScratchFolder> killed;
    const Outcome outcome = RunUpdate(update, killed);
    if (killed) {
      sequence.Note(" -> killed; the game starts on what that left");
      StartOn(*killed);
      InitDownloads();
      return CheckState();
    }
    if (!outcome.loadBetween) {
      return testing::AssertionFailure()
             << outcome.loadBetween.message() << " (while the update ran)";
    }
    if (outcome.wasHostReset) {
      sequence.Note(fmt::format(" -> host reset, after {} result(s)", outcome.results.size()));
      if (outcome.results.size() > 1) {
        return testing::AssertionFailure() << outcome.results.size() << " results";
      }
      const bool succeeded =
          !outcome.results.empty() && outcome.results[0] == UpdateResult::Success;
      if (!succeeded && !outcome.wasMarkedAtHostReset &&
          (outcome.storeAtHostReset != storeBefore ||
           outcome.versionAtHostReset != versionBefore)) {
        return testing::AssertionFailure()
               << "No success and no marker, but the store or the game's version changed";
      }
      // The asset check has wiped what the update left marked.
      storedThenFailed = false;
      return CheckState();
    }
    if (outcome.wasReset) {
      sequence.Note(" -> reset");
      if (!outcome.results.empty()) return testing::AssertionFailure() << "A reset update reported";
    } else {
      if (outcome.results.size() != 1) {
        return testing::AssertionFailure() << outcome.results.size() << " results";
      }
      sequence.Note(fmt::format(" -> {} {}", Name(outcome.results[0]), outcome.error));
    }

    NoteWhatTheUpdateStored(update, storeBefore);
    const bool succeeded = !outcome.wasReset && outcome.results[0] == UpdateResult::Success;
    if (succeeded) {
      if (IsMarked()) return testing::AssertionFailure() << "Success over a marked store";
      const Ref<AssetConfig> current = AssetConfig::defaultConfig();
      if (current->version != update.version) {
        return testing::AssertionFailure()
               << "Success, with the game left on the catalogue of version "
               << current->version.text();
      }
    } else if (!IsMarked()) {
      if (StoreFiles() != storeBefore) {
        std::string changed;
        const std::map<std::string, std::string> store = StoreFiles();
        for (const auto& [file, bytes] : store) {
          const auto before = storeBefore.find(file);
          if (before == storeBefore.end() || before->second != bytes) changed += " " + file;
        }
        for (const auto& [file, bytes] : storeBefore) {
          if (!store.contains(file)) changed += " -" + file;
        }
        return testing::AssertionFailure()
               << "No success and no marker, but the store changed:" << changed;
      }
      if (AssetConfig::defaultConfig()->version != versionBefore) {
        return testing::AssertionFailure()
               << "No success and no marker, but the game has gone on to the catalogue of version "
               << AssetConfig::defaultConfig()->version.text();
      }
    }
    return CheckState();
  }

  Outcome RunUpdate(const Update& update, std::optional<ScratchFolder>& killed) {
    const Ref<ResourceUpdateManager> manager = ResourceUpdateManager::instance();
    Outcome outcome;
    bool isHostResetDue = false;
    const auto reset = [&] {
      if (update.resetsHost) {
        isHostResetDue = true;
        return;
      }
      manager->Reset();
      outcome.wasReset = true;
    };
    const auto resetsAt = [&](ResetPoint point) {
      return update.fault == Fault::Reset && update.resetPoint == point;
    };
    const auto save = [&](const Ref<AssetConfig>& catalogue) {
      const auto store = [&] {
        if (resetsAt(ResetPoint::BeforeSave)) return reset();
        AssetConfig::UpdateDefault(catalogue, data / "RemoteAssets");
        if (resetsAt(ResetPoint::AfterSave)) reset();
      };
      swallows ? static_cast<void>(Guarded(store)) : store();
    };
    int reports = 0;
    const auto progress = [&](const Ref<Progress>&) {
      if (resetsAt(ResetPoint::Progress) && ++reports == update.number) reset();
    };
    manager->Configure(server.address(), data.path(), data.path(), save, 0, 0, nullptr);
    if (update.byPatch) MemoryEnvironment::SetValue("HOT_UPDATE_PATCH_ON", "");
    if (!update.byPatch) MemoryEnvironment::DeleteValue("HOT_UPDATE_PATCH_ON");

    std::optional<DiskJournal> journal(data.path());
    if (update.fault == Fault::FullDisk) {
      journal->FailChange(update.number, update.pathPart);
    } else if (update.fault == Fault::TornWrite) {
      journal->PutOnAnotherDevice(data / "TempAssets");
      journal->TearChange(update.number, update.pathPart);
    } else if (update.fault == Fault::FailedFlush) {
      journal->FailFlush(update.number, update.pathPart);
    } else if (update.fault == Fault::ReadError) {
      journal->FailRead(update.number, update.pathPart);
    }
    int changes = 0;
    const auto kill = [&] {
      killed.emplace();
      std::error_code movedByAWorkerMeanwhile;
      fs::copy(data.path(), killed->path(), fs::copy_options::recursive, movedByAWorkerMeanwhile);
    };
    const auto loadBetween = [&] {
      if (!outcome.results.empty() || !outcome.loadBetween) return;
      const Ref<AssetConfig> current = AssetConfig::defaultConfig();
      const Ref<AssetNode> entry =
          current->resList->GetAt(update.loadPick % current->resList->nodeCount());
      outcome.loadBetween =
          Load(entry, update.loadOpens ? LoadKind::Open : LoadKind::File, nullptr, true);
    };
    const auto isAt = [](const std::optional<Moment>& moment, Phase phase, int number) {
      return moment && moment->phase == phase && moment->number == number;
    };
    // This update's marker, from its writing to its removal, and what changes under it.
    const std::string store = data / "RemoteAssets/";
    const std::string marker = store + std::string(ResourceUpdateManager::kBlockFileName);
    const std::thread::id mainThread = std::this_thread::get_id();
    bool isUnderOwnMarker = false;
    int storeChanges = 0;
    journal->SetWatcher([&](const DiskJournal::Step& step) {
      if (step.operation == "flush") return;
      if (update.fault == Fault::Kill && !killed && changes++ == update.number) kill();
      if (std::this_thread::get_id() != mainThread) return;
      if (step.path == marker) {
        isUnderOwnMarker = step.operation != "delete";
        return;
      }
      if (!isUnderOwnMarker || !step.path.starts_with(store) || step.operation == "create") return;
      if (step.path.ends_with(PatchArchive::kDraftSuffix)) {
        if (step.operation == "write") Clock::Step(update.unpackSeconds);
        return;
      }
      if (isAt(update.load, Phase::BeforeStoreChange, storeChanges++)) loadBetween();
    });

    manager->Start(AssetConfig::defaultConfig(), update.version,
                   server.address() + CataloguePath(update.version), progress,
                   [&](UpdateResult result, const String& error) {
                     outcome.results.push_back(result);
                     outcome.error = error.text();
                   });
    int frames = 0;
    int markedFrames = 0;
    StepUntil([&] {
      ++frames;
      if (isUnderOwnMarker) ++markedFrames;
      if (isHostResetDue) {
        outcome.wasHostReset = true;
        outcome.wasMarkedAtHostReset = IsMarked();
        outcome.storeAtHostReset = StoreFiles();
        outcome.versionAtHostReset = AssetConfig::defaultConfig()->version.text();
        ResetHost();
        return true;
      }
      if (isAt(update.load, Phase::Frame, frames) ||
          (isUnderOwnMarker && isAt(update.load, Phase::MarkedFrame, markedFrames))) {
        loadBetween();
      }
      const Moment& resetAt = update.resetMoment;
      const bool isResetDue = isAt(resetAt, Phase::Frame, frames) ||
                              (isUnderOwnMarker && isAt(resetAt, Phase::MarkedFrame, markedFrames));
      if (resetsAt(ResetPoint::Frame) && outcome.results.empty() && isResetDue) reset();
      return (!outcome.results.empty() && !isHostResetDue) || outcome.wasReset;
    });
    // Any second result would come in these frames.
    Step(3);
    ThreadPool::WaitUntilIdle();
    // Nothing may call back into this frame's locals.
    manager->Reset();
    Files::SetObserver(nullptr);
    journal.reset();
    if (update.fault == Fault::Kill && !killed) kill();
    return outcome;
  }

  testing::AssertionResult LoadStep(RandomSequence& sequence) {
    const Ref<AssetConfig> current = AssetConfig::defaultConfig();
    const Ref<AssetNode> entry =
        current->resList->GetAt(sequence.Between(0, current->resList->nodeCount() - 1));
    const auto kind = static_cast<LoadKind>(sequence.Between(0, 2));
    constexpr const char* kKinds[] = {"a file", "a download", "an open bundle"};
    sequence.Step(
        fmt::format("a load of {} as {}", entry->url().text(), kKinds[static_cast<int>(kind)]));
    if (kind != LoadKind::Download || sequence.Chance(0.5)) {
      testing::AssertionResult held = Load(entry, kind);
      return held ? CheckState() : held;
    }
    testing::AssertionResult held = DownloadOntoAFaultyDisk(sequence, entry);
    return held ? CheckState() : held;
  }

  /// The game's own download meets the disk's fault: as it writes the file, places it in the
  /// store, or flushes either. It may fail then, but only if the fault struck.
  testing::AssertionResult DownloadOntoAFaultyDisk(RandomSequence& sequence,
                                                   const Ref<AssetNode>& entry) {
    const auto fault = static_cast<Fault>(sequence.Between(1, 3));
    constexpr const char* kParts[] = {"/RemoteAssets", "/Downloads", ""};
    const std::string part = kParts[sequence.Between(0, std::size(kParts) - 1)];
    const int number = sequence.Between(0, 3);
    const bool acrossDevices = sequence.Chance(0.5);
    constexpr const char* kFaults[] = {"", "a full disk at change",
                                       "a full disk partway through change",
                                       "a failed flush at flush"};
    sequence.Note(fmt::format(
        ", {} {} in {}{}", kFaults[static_cast<int>(fault)], number,
        part.empty() ? "the data folder" : part,
        fault == Fault::TornWrite || acrossDevices ? ", downloading to another device" : ""));
    std::string error;
    testing::AssertionResult held = testing::AssertionSuccess();
    bool struck = false;
    {
      DiskJournal journal(data.path());
      if (fault == Fault::FullDisk) journal.FailChange(number, part);
      // Only a place across devices is a copy, which can tear.
      if (fault == Fault::TornWrite || acrossDevices) {
        journal.PutOnAnotherDevice(data / "Downloads");
      }
      if (fault == Fault::TornWrite) journal.TearChange(number, part);
      if (fault == Fault::FailedFlush) journal.FailFlush(number, part);
      held = Load(entry, LoadKind::Download, &error, false, true);
      // The folders of what it placed are flushed in the next frame.
      Step(2);
      ThreadPool::WaitUntilIdle();
      const bool isFlush = fault == Fault::FailedFlush;
      struck = std::ranges::count_if(journal.steps(), [&](const DiskJournal::Step& step) {
                 return (step.operation == "flush") == isFlush &&
                        step.path.find(part) != std::string::npos;
               }) > number;
    }
    if (!held) return held;
    if (!error.empty()) sequence.Note(" -> failed: " + error);
    if (error.empty()) return testing::AssertionSuccess();
    if (!struck && IsStoreInForce()) {
      return testing::AssertionFailure() << "The download failed with no fault: " << error;
    }
    // As the game asks again: what the fault left must not stand in the way, and the manager's
    // own retry must not land in a later step.
    sequence.Note(", asked again");
    return Load(entry, LoadKind::Download);
  }

  /// The asset of a bundle that `BundleOf` made, as the format lays it out: a header of 16 bytes,
  /// then its one name and the data, each after its size.
  static std::string AssetOf(const std::string& bundle) {
    return bundle.substr(16 + 4 + std::strlen(kBundleAsset) + 8);
  }

  /// A load gives the file of the catalogue in force. Over a store that a failed update left
  /// marked it may fail instead, with `error` telling why, but never give a file of another
  /// version. An open bundle gives its asset. While an update runs, the store is in force until it
  /// is marked.
  testing::AssertionResult Load(const Ref<AssetNode>& entry, LoadKind kind,
                                std::string* error = nullptr, bool isUpdateRunning = false,
                                bool isDiskFaulty = false) {
    const std::string url = entry->url().text();
    const std::string version = AssetConfig::defaultConfig()->version.text();
    std::string expected = releases.at(version).files().at(url);
    if (kind == LoadKind::Open && !url.starts_with("Bundles/")) kind = LoadKind::File;
    std::optional<std::string> bytes;
    std::string why;
    bool isDiskFailing = isDiskFaulty;
    if (kind == LoadKind::Download) {
      // What a bundle that is not on the disk comes to: the game's own download.
      // The task goes back to its pool once it has told its callbacks.
      // A file that the old package's store can supply is copied from there at once, and a
      // failure of that copy reaches the caller.
      std::optional<std::string> path;
      try {
        ResourceDownloadManager::instance()->DownloadSingle(entry)->AddCompleteCallback(
            [&](const Ref<IAsyncBase>& work) {
              const auto task = Cast<IResourceDownloadTask>(work);
              why = task->error().text();
              path = task->storagePath().text();
            });
        StepUntil([&] { return path || !why.empty(); });
      } catch (const IOException& failure) {
        why = failure.what();
        isDiskFailing = true;
      }
      if (why.empty()) bytes = Files::Read(*path);
    } else if (kind == LoadKind::Open) {
      BundleLoadManager& bundles = BundleLoadManager::instance();
      expected = AssetOf(expected);
      if (const Ref<IBundleLoadHandle> handle = bundles.LoadBundle(url)) {
        const auto asset = Cast<TextAsset>(handle->bundle()->LoadAsset(kBundleAsset));
        bytes = asset ? std::string(asset->contents()) : "";
        bundles.UnloadBundle(handle, true);
      } else {
        why = "the bundle did not open";
      }
    } else {
      // A read error that the disk journal makes may meet this read too.
      try {
        if (const Array<uint8_t> found = FileSysUtil::ReadAllBytesWithSearchPath(url)) {
          bytes = std::string(BytesOf(found));
        } else {
          why = "nothing found";
        }
      } catch (const IOException& failure) {
        why = failure.what();
        isDiskFailing = true;
      }
    }
    if (error) *error = bytes ? "" : why;

    const bool mustHold = isUpdateRunning ? !IsMarked() : IsStoreInForce();
    if (bytes && *bytes != expected) {
      return testing::AssertionFailure()
             << "The load of " << url << " under version " << version << " gave "
             << (kind == LoadKind::Open ? fmt::format("an asset of {} bytes", bytes->size())
                                        : Whose(url, *bytes))
             << (mustHold ? "" : " (the store is marked)");
    }
    if (!bytes && mustHold && !isDiskFailing &&
        (kind == LoadKind::Download || !IsLeftToDownload(url))) {
      return testing::AssertionFailure()
             << "The load of " << url << " under version " << version << " failed: " << why;
    }
    return testing::AssertionSuccess();
  }

  /// A store that an update left marked is a mixture, unless that update got as far as storing
  /// its catalogue: the game then runs on it, and needs its files.
  void NoteWhatTheUpdateStored(const Update& update,
                               const std::map<std::string, std::string>& storeBefore) {
    const std::map<std::string, std::string> store = StoreFiles();
    if (!IsMarked() || store == storeBefore) return;
    const auto catalogue = store.find("AssetConfig.bytes");
    const auto catalogueBefore = storeBefore.find("AssetConfig.bytes");
    const Ref<AssetConfig> stored = Stored();
    storedThenFailed =
        catalogue != store.end() && stored && stored->version == update.version &&
        (catalogueBefore == storeBefore.end() || catalogueBefore->second != catalogue->second);
  }

  /// What must hold after every step. An unmarked store holds whole the catalogue in force. A
  /// marked one is wiped by the next start, and may hold a mixture meanwhile, of which no load may
  /// give a file, unless the update stored its catalogue before it failed: then it holds that
  /// catalogue whole, and the game runs on it.
  testing::AssertionResult CheckState() {
    const Ref<AssetConfig> current = AssetConfig::defaultConfig();
    if (!IsMarked()) {
      storedThenFailed = false;
      testing::AssertionResult held = HoldsWhole(*current);
      if (!held) return held << " (the store is not marked)";
    } else if (storedThenFailed) {
      const Ref<AssetConfig> stored = Stored();
      if (current->version != stored->version) {
        return testing::AssertionFailure()
               << "The marked store has stored version " << stored->version.text()
               << ", but the game runs on version " << current->version.text();
      }
      testing::AssertionResult held = HoldsWhole(*stored);
      if (!held) return held << " (the store is marked, its catalogue stored)";
    } else {
      for (const Ref<AssetNode>& entry : current->resList->nodes) {
        testing::AssertionResult held = Load(entry, LoadKind::File);
        if (!held) return held;
      }
    }
    return HoldsOnlyVersionsInPlay();
  }

  /// Neither in the store nor in the package, which a new package can leave for the game's own
  /// download to fetch.
  bool IsLeftToDownload(const std::string& url) const {
    if (Files::Exists(data / ("RemoteAssets/" + url))) return false;
    const Ref<AssetConfig> packaged = AssetConfig::LoadFromPackage("AssetConfig.bytes");
    return !packaged || !packaged->resList->Find(url);
  }

  /// Whether the store must give what the catalogue in force lists.
  bool IsStoreInForce() const { return !IsMarked() || storedThenFailed; }

  bool IsMarked() const {
    return Files::Exists(data / "RemoteAssets/Assets.block") ||
           Preferences::GetInt(kRemoveAllAssetsKey) == 1;
  }

  /// The catalogue that the store says it holds: its own, or the package's.
  Ref<AssetConfig> Stored() const {
    const std::string file = data / "RemoteAssets/AssetConfig.bytes";
    if (Files::Exists(file)) return AssetConfig::LoadFromDisk(file);
    return AssetConfig::LoadFromPackage("AssetConfig.bytes");
  }

  /// Whether the game, reading through the store and the package, finds byte for byte the files
  /// of that catalogue, which must be one release's, and which the store must have stored.
  testing::AssertionResult HoldsWhole(const AssetConfig& catalogue) const {
    const std::string version = catalogue.version.text();
    const auto release = releases.find(version);
    if (release == releases.end()) {
      return testing::AssertionFailure() << "The game runs on version " << version;
    }
    if (Checksums(catalogue) != Checksums(*release->second.Catalogue())) {
      return testing::AssertionFailure()
             << "The catalogue of version " << version << " is not that release's";
    }
    const Ref<AssetConfig> stored = Stored();
    if (!stored || stored->version != catalogue.version ||
        Checksums(*stored) != Checksums(catalogue)) {
      return testing::AssertionFailure()
             << "The game runs on version " << version << ", but the store has stored "
             << (stored ? "version " + stored->version.text() : "no readable catalogue");
    }
    std::set<std::string> listed = {"AssetConfig.bytes", "Assets.block"};
    for (const auto& [url, bytes] : release->second.files()) {
      listed.insert(url);
      const Array<uint8_t> found = FileSysUtil::ReadAllBytesWithSearchPath(url);
      // At once, not byte by byte: version 7's file is 8 MB, and CI runs this unoptimised.
      const std::string foundBytes = found ? std::string(BytesOf(found)) : "";
      if (!found && IsLeftToDownload(url)) continue;
      if (!found || foundBytes != bytes) {
        return testing::AssertionFailure()
               << "The store of version " << version << " gives for " << url << " "
               << (found ? Whose(url, foundBytes) : "nothing");
      }
    }
    for (const std::string& file : Files::List(data / "RemoteAssets")) {
      if (!listed.contains(file)) {
        return testing::AssertionFailure()
               << file << " is left over in the store of version " << version;
      }
    }
    return testing::AssertionSuccess();
  }

  /// Each file in "TempAssets" is a download of one of the versions that updates have aimed at
  /// since it was last empty.
  testing::AssertionResult HoldsOnlyVersionsInPlay() {
    const std::vector<std::string> files = Files::List(data / "TempAssets");
    std::set<std::string> contents;
    for (const std::string& version : inPlay) {
      for (const Ref<AssetNode>& entry : offered.at(version)->resList->nodes) {
        contents.insert(entry->md5().text());
      }
      if (offered.at(version)->isPatchEmpty()) continue;
      for (const Ref<AssetNode>& patch : offered.at(version)->patchList->nodes) {
        contents.insert(patch->md5().text());
      }
    }
    for (const std::string& file : files) {
      const std::string name = file.ends_with(".block") ? file.substr(0, file.size() - 6) : file;
      if (!contents.contains(name)) {
        return testing::AssertionFailure()
               << "TempAssets holds " << file << ", a download of none of the versions "
               << testing::PrintToString(inPlay);
      }
    }
    if (files.empty()) inPlay.clear();
    return testing::AssertionSuccess();
  }

  std::map<std::string, std::string> StoreFiles() const {
    std::map<std::string, std::string> files;
    const std::string store = data / "RemoteAssets";
    for (const std::string& file : Files::List(store))
      files[file] = Files::Read(store + "/" + file);
    return files;
  }

  /// Which versions list those bytes for that file.
  std::string Whose(const std::string& url, const std::string& bytes) const {
    std::string versions;
    for (const auto& [version, release] : releases) {
      const auto file = release.files().find(url);
      if (file != release.files().end() && file->second == bytes) versions += " " + version;
    }
    if (versions.empty()) return fmt::format("{} bytes of no version", bytes.size());
    return "the file of version(s)" + versions;
  }

  static const char* Name(UpdateResult result) {
    switch (result) {
      case UpdateResult::None:
        return "None";
      case UpdateResult::Success:
        return "Success";
      case UpdateResult::Failed:
        return "Failed";
    }
    return "?";
  }

  std::map<std::string, Ref<AssetConfig>> offered;
  /// The versions that this sequence offers.
  std::vector<const char*> versions;
  std::string packageVersion = "1";
  std::set<std::string> inPlay;
  std::string lastVersion;
  /// Whether the store is marked by an update that failed after it had stored its catalogue.
  bool storedThenFailed = false;
  bool swallows = false;
};

// Three hundred sequences take from forty seconds to a minute and a half on a busy machine, and
// each of the faults they are meant to find meets them in several.
TEST_F(StoreSequences, HoldOneVersion) {
  for (const uint64_t seed : SequenceSeeds(300)) {
    RandomSequence sequence(seed);
    RunSequence(sequence);
  }
  // Each failure carries its own sequence's failures; the rest of the log is noise.
  log.Clear();
}

// An update from version 2 to 3 that fails while it places its files, by files or by patch, leaves
// the store marked with the game on version 2: files replaced by version 3's, copies placed, a
// download taken back to "TempAssets" so that the package's version 1 shows through, a dropped file
// deleted, a copy that a full disk ended halfway. No file is torn under its name, and until the
// next start wipes the store, each load of a file gives version 2's or fails.
TEST_F(StoreSequences, AFailedUpdateLeavesNoFileOfAnotherVersionToLoad) {
  int refused = 0;
  for (const auto& [byPatch, fault] : {std::pair{false, Fault::FullDisk},
                                       {true, Fault::FullDisk},
                                       {false, Fault::TornWrite},
                                       {true, Fault::TornWrite}}) {
    for (int change = 0; change <= 12; ++change) {
      SCOPED_TRACE(fmt::format("a full disk {} change {} {}",
                               fault == Fault::TornWrite ? "partway through" : "at", change,
                               byPatch ? "by patch" : ""));
      for (const fs::directory_entry& entry : fs::directory_iterator(data.path())) {
        fs::remove_all(entry.path());
      }
      StartGame();
      std::optional<ScratchFolder> killed;
      RunUpdate({"2"}, killed);
      ASSERT_EQ(AssetConfig::defaultConfig()->version, "2");
      RunUpdate({"3", byPatch, fault, "/RemoteAssets", change}, killed);
      EXPECT_TRUE(StoreHoldsNoTornFile());
      if (!IsMarked() || AssetConfig::defaultConfig()->version != "2") continue;
      NoteWhatTheUpdateStored({"3"}, {});
      if (storedThenFailed) continue;

      for (const Ref<AssetNode>& entry : AssetConfig::defaultConfig()->resList->nodes) {
        for (const LoadKind kind : {LoadKind::File, LoadKind::Download, LoadKind::Open}) {
          std::string error;
          EXPECT_TRUE(Load(entry, kind, &error)) << "load kind " << static_cast<int>(kind);
          if (error.empty()) continue;
          ++refused;
          if (kind == LoadKind::Download) {
            EXPECT_EQ(error, "The store holds another version of " + entry->id.text());
          }
        }
      }

      // A host reset checks the store again in the same run: the wipe that it does ends what
      // the failure withheld, and the package's files load again.
      SCOPED_TRACE("after the asset check of a host reset");
      DoAssetCheck();
      ASSERT_FALSE(IsMarked());
      for (const Ref<AssetNode>& entry : AssetConfig::defaultConfig()->resList->nodes) {
        std::string error;
        EXPECT_TRUE(Load(entry, LoadKind::File, &error));
        EXPECT_EQ(error, "") << entry->url().text();
      }
    }
  }
  EXPECT_GT(refused, 0) << "No case left a file of version 2 changed";
  log.Clear();
}

}  // namespace
}  // namespace kr
