#include <gmock/gmock.h>

#include <filesystem>
#include <list>
#include <thread>

#include "bindings/support/script_test.h"
#include "content_server/content_server.h"
#include "framework/core/download/content_address.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/files/file_sys_util.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/update/resource_update_manager.h"
#include "framework/core/util/common_util.h"
#include "framework/core/util/memory_environment.h"
#include "host/asset_check.h"
#include "pack/release.h"
#include "pack/stored_forms.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/clock.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/preferences.h"
#include "platform/engine/services/thread_pool.h"
#include "support/disk_journal.h"

// A process that is killed leaves the disk as it was at that moment. So these tests copy the data
// folder before each change to it, and then start a fresh engine on each of the copies. The
// scripts are there for an update whose catalogue a script saves.

namespace kr {
namespace {

namespace fs = std::filesystem;
using UpdateResult = ResourceUpdateManager::UpdateResult;

constexpr const char* kFileNames[] = {"Assemblies/ScriptProj.dll", "Bundles/a.ab", "Bundles/b.ab",
                                      "Bundles/c.ab", "Bundles/new/d.ab"};

/// Each letter is the content of one of those files; a dash leaves it out.
Release MakeRelease(const char* version, std::string_view contents) {
  Release release(version);
  for (size_t i = 0; i < contents.size(); ++i) {
    if (contents[i] != '-') release.AddFile(kFileNames[i], std::string(100, contents[i]));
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
      if (beforeSave) beforeSave();
      AssetConfig::UpdateDefault(catalogue, data / "RemoteAssets");
    };
    manager->Configure(server.address(), data.path(), data.path(), save, 0, 0, nullptr);

    std::optional<UpdateResult> result;
    manager->Start(AssetConfig::defaultConfig(), version, server.address() + CataloguePath(version),
                   nullptr, [&](UpdateResult outcome, const String&) { result = outcome; });
    StepUntil([&] { return result.has_value(); });
    return *result;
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
    std::set<std::string> listed = {std::string(AssetConfig::kAssetConfigFileName)};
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

  /// Version 0 is a package that serves another version of "Bundles/c.ab" than the others.
  const std::map<std::string, Release> releases = {{"0", MakeRelease("0", "aaab-")},
                                                   {"1", MakeRelease("1", "aaaa-")},
                                                   {"2", MakeRelease("2", "bbba-")},
                                                   {"3", MakeRelease("3", "cc-bc")},
                                                   {"4", MakeRelease("4", "b--a-")}};
  std::map<std::string, std::string> catalogues;
  ScratchFolder published;
  ContentServer server;
  std::function<void()> beforeSave;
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

class FaultTest : public InterruptionTest, public testing::WithParamInterface<Fault> {
 public:
  static bool SaveFromAScriptOntoAFullDisk(FaultTest& test, size_t n) {
    if (n > 0) return false;
    DiskJournal journal(test.data.path());
    journal.FailChange(0, "AssetConfig.bytes");
    test.Run("UpdateTests.UpdateOntoAFullDisk", test.server.address(), "3", test.CataloguePath("3"),
             test.data.path());
    return true;
  }

  /// A full disk at a change, or a failing one at a flush.
  template <bool kFlush>
  static bool FailTheNthStepOfTheStore(FaultTest& test, size_t n) {
    DiskJournal journal(test.data.path());
    kFlush ? journal.FailFlush(n, "/RemoteAssets") : journal.FailChange(n, "/RemoteAssets/");
    return test.TryUpdateTo("3") == UpdateResult::Failed;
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
    patch->clearCrc32();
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

  /// The store's catalogue claims more than a catalogue can be, and a new package makes the start
  /// read it.
  static bool MakeTheStoreCatalogueUnreadable(FaultTest& test, size_t n) {
    if (n > 0) return false;
    fs::resize_file(test.data / "RemoteAssets/AssetConfig.bytes", uint64_t{3} << 30);
    return InstallPackage<'1'>(test, 0);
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
};

const Fault kFaults[] = {
    {"ASaveFromAScriptOntoAFullDisk", false, &FaultTest::SaveFromAScriptOntoAFullDisk, {"1"}},
    {"AFullDiskAtEachChangeOfTheStore",
     false,
     &FaultTest::FailTheNthStepOfTheStore<false>,
     {"1", "2"}},
    {"AFullDiskAtEachChangeByPatch", true, &FaultTest::FailTheNthStepOfTheStore<false>, {"1", "2"}},
    {"ADownloadThatEndsWhileTheUpdatePlaces",
     true,
     &FaultTest::EndADownloadWhileTheUpdatePlaces,
     {"3"}},
    {"ADamagedPatch", true, &FaultTest::DamageThePatch, {"2"}},
    {"AFailedFlushAtEachStep", false, &FaultTest::FailTheNthStepOfTheStore<true>, {"1", "3"}},
    {"AFailedFlushAtEachStepByPatch", true, &FaultTest::FailTheNthStepOfTheStore<true>, {"1", "3"}},
    {"TornDownloadsFromAnEarlierAttempt", false, &FaultTest::LeaveTornDownloads, {"3"}},
    {"ARetryAfterASaveOntoAFullDisk", false, &FaultTest::RetryAfterASaveOntoAFullDisk, {"3"}},
    {"AnUnreadableStoreCatalogue", false, &FaultTest::MakeTheStoreCatalogueUnreadable, {"1"}},
    {"APatchOfOtherFiles", true, &FaultTest::OfferAPatchOfOtherFiles, {"2"}},
    {"APackageThatAgreesWithTheStore", false, &FaultTest::InstallPackage<'2'>, {"2"}},
    {"APackageThatServesAnotherVersionOfWhatTheStoreLeftToIt",
     false,
     &FaultTest::InstallPackage<'0'>,
     {"0"}},
};

TEST_P(FaultTest, TheNextStartRunsOneVersionWholeAndCanUpdate) {
  const Fault& fault = GetParam();
  Start();
  UpdateTo("2");
  const ScratchFolder before;
  fs::copy(data.path(), before.path(), fs::copy_options::recursive);

  Versions versions;
  // The switch lives in the engine, which each start replaces.
  const auto strike = [&](size_t n) {
    if (fault.byPatch) MemoryEnvironment::SetValue("HOT_UPDATE_PATCH_ON", "");
    return fault.strike(*this, n);
  };
  for (size_t n = 0; strike(n); ++n) {
    SCOPED_TRACE(fmt::format("case {}", n));
    ASSERT_LT(n, 100u);
    Start();
    versions.insert(RunningVersion());
    UpdateTo("3");
    Start();
    EXPECT_EQ(RunningVersion(), "3");
    StartOn(before);
  }
  EXPECT_EQ(versions, fault.outcomes);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, testing::ValuesIn(kFaults),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kr
