#include <algorithm>
#include <fstream>
#include <future>
#include <set>
#include <system_error>

#include "base/bytes.h"
#include "framework/core/files/file_sys_util.h"
#include "framework/core/files/withheld_files.h"
#include "framework/core/scheduler/coroutine_provider.h"
#include "framework/core/update/write_behind.h"
#include "platform/engine/services/clock.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/thread_pool.h"
#include "support/disk_journal.h"
#include "update_test.h"

namespace kr {
namespace {

using testing::HasSubstr;
using Progress = ResourceUpdateManager::UpdateProgressContext;

TEST_F(UpdateTest, FetchesEachChangedContentOnce) {
  Progress last;
  onProgress = [&](const Ref<Progress>& progress) {
    last = *progress;
    throw InvalidOperationException("A faulty progress bar.");
  };
  beforeSave = [&] { EXPECT_TRUE(Files::Exists(store + "/Assets.block")); };

  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
  EXPECT_EQ(server.Requests().size(), 4u);
  EXPECT_EQ(last.totalFileNum, 4);
  EXPECT_EQ(last.downloadedBytes, last.totalBytes);
  EXPECT_FALSE(Files::DirectoryExists(temp));
  EXPECT_TRUE(log.Contains("A faulty progress bar."));
}

TEST_F(UpdateTest, UsesAPatchOnlyIfSwitchedOnAndOfferedForTheLocalVersion) {
  UsePatches();
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests("Patch2_1_").size(), 1u);

  local->version = "1.5";
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_EQ(server.Requests("Patch").size(), 1u);
}

TEST_F(UpdateTest, APatchReplacesEachFileWholeAndLeavesItsOpenReadersTheOld) {
  const std::string changed = store + "/Assemblies/changed.dll";
  std::ifstream reader(changed, std::ios::binary);
  UsePatches();
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}),
            first.files().at("Assemblies/changed.dll"));
}

/// As a start sets them: the store first, then the package.
void SearchTheStoreThenThePackage(const std::string& store) {
  using SearchPath = FileSysUtil::SearchPath;
  FileSysUtil::SetSearchPath(
      List<Ref<SearchPath>>::Of({New<SearchPath>(store, FileSysUtil::PersistType::Disk),
                                 New<SearchPath>("", FileSysUtil::PersistType::Package)}));
}

// A large patch on a slow phone: each file takes a slice of its own, a frame apart, and the game
// loads in the frames between, by version 1's catalogue. The package holds another copy of the
// file that version 2 drops, which must not show through either. A reset between two slices
// leaves version 1's files, and no draft, in the marked store.
TEST_F(UpdateTest, LoadsWhileAPatchUnpacksGiveTheVersionInForce) {
  package.Write("Bundles/dropped.ab", "the package's own version");
  SearchTheStoreThenThePackage(store);
  Files::SetObserver([](std::string_view operation, const std::string& path) {
    if (operation == "write" && path.ends_with(".unpacking")) Clock::Step(0.11);
  });
  const auto expectVersion1 = [&](int slices) {
    for (const auto& [url, bytes] : first.files()) {
      const Array<uint8_t> found = FileSysUtil::ReadAllBytesWithSearchPath(url);
      EXPECT_TRUE(found && BytesOf(found) == bytes)
          << url << " gives " << (found ? found.span().size() : 0) << " bytes of another version"
          << " after " << slices << " slice(s)";
    }
  };
  UsePatches();
  for (const bool resets : {true, false}) {
    SCOPED_TRACE(resets ? "reset after two slices" : "to the end");
    Start();
    int slices = 0;
    StepUntil([&] {
      if (!Files::Exists(marker) || !results.empty()) return !results.empty();
      expectVersion1(++slices);
      if (resets && slices == 2) manager->Reset();
      return resets && slices == 2;
    });
    if (resets) {
      Step(3);
      EXPECT_TRUE(results.empty());
      EXPECT_THAT(Files::List(store),
                  testing::ElementsAre("Assemblies/changed.dll", "AssetConfig.bytes",
                                       "Assets.block", "Bundles/dropped.ab", "Bundles/kept.ab"));
      expectVersion1(slices);
      Files::DeleteDirectory(store);
      first.WritePackage(store, {});
      Configure();
      continue;
    }
    EXPECT_GE(slices, 3);
    EXPECT_EQ(Finish(), UpdateResult::Success);
    EXPECT_TRUE(StoreHolds(second));
  }
  Files::SetObserver(nullptr);
}

// The save callback runs inside the change, with the old catalogue in force until it stores the
// new one: what the update has replaced or deleted by then is not to be had.
TEST_F(UpdateTest, TheSaveCallbackGetsNoFileThatTheUpdateChangedOrDropped) {
  package.Write("Bundles/dropped.ab", "the package's own version");
  SearchTheStoreThenThePackage(store);
  beforeSave = [&] {
    EXPECT_FALSE(FileSysUtil::ReadAllBytesWithSearchPath("Assemblies/changed.dll"));
    EXPECT_FALSE(FileSysUtil::ReadAllBytesWithSearchPath("Bundles/dropped.ab"));
    EXPECT_EQ(BytesOf(FileSysUtil::ReadAllBytesWithSearchPath("Bundles/kept.ab")),
              first.files().at("Bundles/kept.ab"));
  };
  for (const bool byPatch : {false, true}) {
    SCOPED_TRACE(byPatch ? "by patch" : "by files");
    if (byPatch) UsePatches();
    EXPECT_EQ(Update(), UpdateResult::Success);
    EXPECT_TRUE(StoreHolds(second));
    EXPECT_EQ(BytesOf(FileSysUtil::ReadAllBytesWithSearchPath("Assemblies/changed.dll")),
              second.files().at("Assemblies/changed.dll"));
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
  }
}

TEST_F(UpdateTest, ReportsNoneWhenNothingIsNewer) {
  local->version = "2";
  Start();
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(Finish(), UpdateResult::None);
  EXPECT_TRUE(server.Requests().empty());

  local->version = remote->version = "1";
  Republish();
  EXPECT_EQ(Update(), UpdateResult::None);

  manager->Reset();
  EXPECT_THROW(Start(), InvalidOperationException);
}

TEST_F(UpdateTest, ACatalogueThatOnlyDropsEntriesDeletesUnderTheMarkerAndSparesSharedFiles) {
  local->resList->Get("Assemblies/changed.dll")->setUrl("Bundles/kept.ab");
  Release smaller("2");
  smaller.AddFile("Bundles/kept.ab", first.files().at("Bundles/kept.ab"));
  remote = smaller.Catalogue();
  Republish();

  {
    DiskJournal journal(data.path());
    journal.FailChange(0, "dropped.ab");
    EXPECT_EQ(Update(), UpdateResult::Failed);
    EXPECT_THAT(error, HasSubstr("dropped.ab"));
    EXPECT_EQ(AssetConfig::LoadFromDisk(store + "/AssetConfig.bytes")->version, "1");
    EXPECT_FALSE(ResourceUpdateManager::ValidateUpdateComplete(store));
  }

  const DiskJournal journal(data.path());
  beforeSave = [&] {
    EXPECT_TRUE(Files::Exists(marker));
    EXPECT_FALSE(Files::Exists(store + "/Bundles/dropped.ab"));
  };
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_THAT(Files::List(store), testing::ElementsAre("Assemblies/changed.dll",
                                                       "AssetConfig.bytes", "Bundles/kept.ab"));
  EXPECT_TRUE(journal.SurvivesPowerCuts(store, marker));
}

TEST_F(UpdateTest, ASecondStartOnlyReplacesTheCallbacks) {
  manager->Start(local, "2", catalogueUrl(), nullptr, [](auto, auto) { ADD_FAILURE(); });
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_EQ(server.Requests("AssetConfig").size(), 1u);
}

TEST_F(UpdateTest, AFailedUpdateKeepsItsCompleteDownloadsForTheNext) {
  manager->Configure(
      server.address(), data.path(), data.path(), [](const auto&) {}, 1, 0, nullptr);
  server.Inject("plain", Fault::ServerError, 3);
  EXPECT_EQ(Update(), UpdateResult::Failed);
  EXPECT_THAT(error, testing::MatchesRegex("HotUpdate:Asset http.*plain_[0-9a-f]*.bindownload "
                                           "exceed maxRetryCount"));
  EXPECT_TRUE(StoreHolds(first));

  Configure();
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
  EXPECT_EQ(server.Requests("changed").size(), 1u);
  EXPECT_EQ(server.Requests("plain").size(), 4u);
}

TEST_F(UpdateTest, ACompleteDownloadFromBeforeCountsOnlyIfItReadsBackAsItsEntry) {
  for (const bool patch : {false, true}) {
    SCOPED_TRACE(patch ? "by patch" : "file by file");
    if (patch) UsePatches();
    const Ref<AssetNode> torn =
        patch ? remote->patchList->GetAt(0) : remote->resList->Get("Assemblies/changed.dll");
    const Ref<AssetNode> sound = remote->resList->Get("Bundles/twin1.ab");
    // What a power cut can leave of a file: its length, without its bytes.
    data.Write("TempAssets/" + torn->md5().text(), std::string(torn->size(), '\0'));
    data.Write("TempAssets/" + sound->md5().text(), second.files().at("Bundles/twin1.ab"));
    const size_t before = server.Requests().size();

    EXPECT_EQ(Update(), UpdateResult::Success);
    EXPECT_TRUE(StoreHolds(second));
    EXPECT_EQ(server.Requests(patch ? "Patch" : "changed").size(), 1u);
    EXPECT_EQ(server.Requests().size() - before, patch ? 2u : 3u);
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
  }
}

TEST_F(UpdateTest, ACatalogueThatGivesACrcOf0IsCheckedBySizeAlone) {
  // As a packer that computes no CRC-32 writes it. One of the files has a CRC-32 of 0 anyway.
  second.AddFile("Bundles/zero.ab", WithCrc32Of0(SampleBytes(4000, 7)));
  remote = second.PublishFiles(served.path(), {.compress = true, .patchFrom = {first}});
  for (const Ref<AssetList>& list : {remote->resList, remote->patchList}) {
    for (const Ref<AssetNode>& entry : list->nodes) entry->setCrc32(0);
  }
  Republish();
  const Ref<AssetNode> changed = remote->resList->Get("Assemblies/changed.dll");
  for (const bool patch : {false, true}) {
    SCOPED_TRACE(patch ? "by patch" : "file by file");
    if (patch) UsePatches();
    // A complete download from before that is not of its entry's size is fetched again.
    data.Write("TempAssets/" + changed->md5().text(), std::string(changed->size() - 1, '\0'));

    EXPECT_EQ(Update(), UpdateResult::Success);
    EXPECT_TRUE(StoreHolds(second));
    EXPECT_EQ(server.Requests(patch ? "Patch" : "changed").size(), 1u);
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
  }
}

TEST_F(UpdateTest, AResetBeforeADownloadIsReadBackLeavesItForTheNextUpdate) {
  const std::string reused = temp + "/" + remote->resList->Get("Bundles/twin1.ab")->md5().text();
  data.Write("TempAssets/" + remote->resList->Get("Bundles/twin1.ab")->md5().text(),
             second.files().at("Bundles/twin1.ab"));
  // Every worker waits, with the read-back queued behind them, until the update is reset.
  std::promise<void> reset;
  const std::shared_future<void> hasReset = reset.get_future().share();
  constexpr int kMostWorkers = 4;
  for (int i = 0; i < kMostWorkers; ++i) ThreadPool::Run([hasReset] { hasReset.wait(); });
  Start();
  StepUntil([&] { return !server.Requests("plain").empty(); });
  manager->Reset();
  reset.set_value();
  ThreadPool::WaitUntilIdle();
  EXPECT_EQ(Files::Read(reused), second.files().at("Bundles/twin1.ab"));

  Configure();
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
  EXPECT_TRUE(server.Requests("twin").empty());
}

TEST_F(UpdateTest, AFailedPlacingOrSaveKeepsTheDownloadsForTheRetry) {
  for (const char* failing : {"AssetConfig.bytes", "plain.bin", "twin2.ab"}) {
    SCOPED_TRACE(failing);
    {
      DiskJournal journal(data.path());
      journal.FailChange(0, failing);
      EXPECT_EQ(Update(), UpdateResult::Failed);
    }
    EXPECT_EQ(Files::List(temp).size(), 3u);
    const size_t before = server.Requests().size();
    const size_t keptBefore = server.Requests("kept").size();
    EXPECT_EQ(Update(), UpdateResult::Success);
    EXPECT_TRUE(StoreHolds(second));
    // The retry empties the marked store first, and the package lacks the file that it kept.
    EXPECT_EQ(server.Requests().size() - before, 2u) << "only the catalogue and kept.ab";
    EXPECT_EQ(server.Requests("kept").size() - keptBefore, 1u);
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
  }
}

// A power cut can leave a download its length without its bytes, which only a CRC-32 tells from
// the file. So where the entry gives none, the file must reach the disk before it counts as
// complete to a later attempt, plain or decoded.
TEST_F(UpdateTest, ADownloadWithoutACrcReachesTheDiskBeforeItsMarkerGoes) {
  for (const bool compress : {false, true}) {
    SCOPED_TRACE(compress ? "compressed" : "plain");
    remote = second.PublishFiles(served.path(), {.compress = compress, .patchFrom = {first}});
    for (const Ref<AssetNode>& entry : remote->resList->nodes) entry->setCrc32(0);
    Republish();
    DiskJournal journal(data.path());
    EXPECT_EQ(Update(), UpdateResult::Success);

    std::set<std::string> flushed;
    int completed = 0;
    for (const DiskJournal::Step& step : journal.steps()) {
      if (step.operation == "flush") flushed.insert(step.path);
      if (step.operation != "delete" || !step.path.ends_with(".block")) continue;
      if (!step.path.starts_with(temp + "/")) continue;
      ++completed;
      EXPECT_TRUE(flushed.contains(step.path.substr(0, step.path.size() - 6))) << step.path;
    }
    EXPECT_EQ(completed, 3) << "one for each content";
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
  }
}

// From another device a move is a copy, which replaces the file whole before the source is
// deleted: a failure there leaves the new version under the name, and loads must not get it.
TEST_F(UpdateTest, AMoveFromAnotherDeviceThatFailsAfterItReplacedTheFileWithholdsIt) {
  const std::string changed = store + "/Assemblies/changed.dll";
  bool isAcross = false;
  Files::SetObserver([&](std::string_view operation, const std::string& path) {
    if (operation == "move" && path == changed && !std::exchange(isAcross, true)) {
      throw std::system_error(std::make_error_code(std::errc::cross_device_link), path);
    }
    if (isAcross && operation == "delete" && path.starts_with(temp + "/")) {
      throw IOException("Input/output error while deleting " + path);
    }
  });
  EXPECT_EQ(Update(), UpdateResult::Failed);
  Files::SetObserver(nullptr);

  ASSERT_TRUE(isAcross);
  EXPECT_EQ(Files::Read(changed), second.files().at("Assemblies/changed.dll"));
  EXPECT_TRUE(WithheldFiles::Contains("Assemblies/changed.dll"));
}

TEST_F(UpdateTest, AFailureAfterTheCatalogueIsStoredLeavesTheStoreWithItsFiles) {
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "a reset after the save" : "a failed flush after the rename");
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
    bool hasReset = false;
    // This callback passes on what it meets.
    const auto save = [&](const Ref<AssetConfig>& catalogue) {
      AssetConfig::UpdateDefault(catalogue, manager->storagePath());
      if (reset) hasReset = (manager->Reset(), true);
    };
    manager->Configure(server.address(), data.path(), data.path(), save, 0, 0, nullptr);
    bool isReplaced = false;
    Files::SetObserver([&](std::string_view operation, const std::string& path) {
      isReplaced = isReplaced || (operation == "replace" && path.ends_with("/AssetConfig.bytes"));
      if (!reset && isReplaced && operation == "flush" && path == store) {
        throw IOException("Input/output error while flushing " + path);
      }
    });
    Start();
    StepUntil([&] { return hasReset || !results.empty(); });
    Files::SetObserver(nullptr);
    if (!reset) {
      EXPECT_EQ(Finish(), UpdateResult::Failed);
    }

    // The store is left marked, and holds what its catalogue and the default list.
    EXPECT_FALSE(ResourceUpdateManager::ValidateUpdateComplete(store));
    EXPECT_TRUE(StoreHolds(second));
    EXPECT_EQ(AssetConfig::defaultConfig()->version, "2");
  }
}

TEST_F(UpdateTest, AnUpdateAfterOneThatFailedMidwayStartsOverFromAnEmptyStore) {
  // Takes back what version 2 changes and drops, as a rollback would, and adds a file.
  Release third("3");
  for (const auto& [url, bytes] : first.files()) third.AddFile(url, bytes);
  third.AddFile("Bundles/added.ab", SampleBytes(2000, 7));
  const std::string thirdUrl = server.address() + third.Publish(served.path(), {}).cataloguePath;

  for (const char* failing : {"AssetConfig.bytes", "twin2.ab"}) {
    SCOPED_TRACE(failing);
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
    {
      DiskJournal journal(data.path());
      journal.FailChange(0, failing);
      EXPECT_EQ(Update(), UpdateResult::Failed);
    }
    // In a folder that version 3 leaves alone, so that its deletion must be flushed for itself.
    data.Write("RemoteAssets/Other/stray.ab", "");
    results.clear();
    const DiskJournal journal(data.path());
    manager->Start(local, "3", thirdUrl, nullptr,
                   [this](UpdateResult result, const String&) { results.push_back(result); });
    EXPECT_EQ(Finish(), UpdateResult::Success);
    EXPECT_TRUE(StoreHolds(third));
    EXPECT_FALSE(Files::Exists(marker));
    EXPECT_TRUE(journal.SurvivesPowerCuts(store, marker));
  }
}

TEST_F(UpdateTest, AFlushAheadThatFailsIsNotForgottenHoweverTheBatchEnds) {
  // Large enough on the wire for the downloads to be flushed ahead.
  second.AddFile("Bundles/large.ab", SampleBytes(WriteBehind::kSettleBytes + 1000, 6));
  remote = second.PublishFiles(served.path(), {});
  Republish();
  const std::string large = temp + "/" + remote->resList->Get("Bundles/large.ab")->md5().text();
  for (const char* ending : {"every other file arrives", "another gives up", "a reset"}) {
    SCOPED_TRACE(ending);
    const std::string_view end = ending;
    // One at a time, so that it arrives between the attempts at "plain.bin"; for a reset, beside
    // that file, which waits.
    Configure(0, end == "a reset" ? 2 : 1);
    std::string flushed;
    {
      DiskJournal journal(data.path());
      journal.FailFlush(0, "/TempAssets/");
      if (end == "every other file arrives") {
        EXPECT_EQ(Update(), UpdateResult::Failed);
        EXPECT_THAT(error, HasSubstr("Input/output error"));
      } else if (end == "another gives up") {
        server.Inject("plain", Fault::ServerError, 3);
        EXPECT_EQ(Update(), UpdateResult::Failed);
        EXPECT_THAT(error, HasSubstr("exceed maxRetryCount"));
      } else {
        server.Inject("plain", Fault::Pause);
        Start();
        // Once it has been asked for and is complete, it waits to be flushed ahead.
        const size_t asked = server.Requests("large").size();
        StepUntil([&] {
          return server.Requests("large").size() > asked && !Files::Exists(large + ".block");
        });
        ThreadPool::WaitUntilIdle();
        manager->Reset();
        server.Resume();
      }
      ThreadPool::WaitUntilIdle();
      EXPECT_EQ(journal.flushCount(), 1u);
      // Of the last file to finish before the writer took its turn: the large one, or one that
      // finished in the same frame or while the writer waited for a thread. Either way that file
      // must not be found complete.
      const auto flush = std::ranges::find(journal.steps(), "flush", &DiskJournal::Step::operation);
      ASSERT_NE(flush, journal.steps().end());
      flushed = flush->path;
    }
    EXPECT_TRUE(StoreHolds(first));
    EXPECT_TRUE(ResourceUpdateManager::ValidateUpdateComplete(store));
    // That file is fetched again: what the disk holds of it is unknown.
    EXPECT_FALSE(Files::Exists(flushed));
    Configure();
    const std::string id = flushed.substr(flushed.rfind('/') + 1);
    const size_t before = server.Requests(id).size();
    EXPECT_EQ(Update(), UpdateResult::Success);
    EXPECT_TRUE(StoreHolds(second));
    EXPECT_EQ(server.Requests(id).size() - before, 1u);
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
    server.ClearFaults();
  }
}

TEST_F(UpdateTest, ASaveThatFailsInsideTheCallbackIsReportedAndLeavesTheMarker) {
  {
    DiskJournal journal(data.path());
    journal.FailChange(0, "AssetConfig.bytes");
    EXPECT_EQ(Update(), UpdateResult::Failed);
  }
  EXPECT_THAT(error, HasSubstr("The new catalogue was not saved"));
  EXPECT_TRUE(log.Contains("No space left on the disk"));
  EXPECT_FALSE(ResourceUpdateManager::ValidateUpdateComplete(store));
  EXPECT_TRUE(ResourceUpdateManager::ValidateUpdateComplete(store));

  // The store still holds the old catalogue, which lists other files.
  beforeSave = [] { throw InvalidOperationException("A script's own fault."); };
  EXPECT_EQ(Update(), UpdateResult::Failed);
  EXPECT_TRUE(Files::Exists(marker));

  beforeSave = nullptr;
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
}

TEST_F(UpdateTest, EveryChangeOfTheStoreReachesTheDiskWhileTheMarkerStands) {
  for (const bool patch : {false, true}) {
    SCOPED_TRACE(patch ? "by patch" : "file by file");
    if (patch) UsePatches();
    Files::DeleteDirectory(store);
    first.WritePackage(store, {});
    const DiskJournal journal(data.path());
    EXPECT_EQ(Update(), UpdateResult::Success);
    EXPECT_TRUE(StoreHolds(second));
    EXPECT_TRUE(journal.SurvivesPowerCuts(store, marker));
  }
}

// Once the marker is gone the store is whole: a power cut that brings it back only costs a wipe.
TEST_F(UpdateTest, AFailedFlushOfTheMarkersRemovalLeavesTheUpdateASuccess) {
  bool isMarkerGone = false;
  Files::SetObserver([&](std::string_view operation, const std::string& path) {
    if (operation == "delete" && path == marker) isMarkerGone = true;
    if (operation == "flush" && path == store && isMarkerGone) {
      throw IOException("Input/output error while flushing " + path);
    }
  });
  EXPECT_EQ(Update(), UpdateResult::Success);
  Files::SetObserver(nullptr);
  EXPECT_TRUE(isMarkerGone);
  EXPECT_TRUE(StoreHolds(second));
  EXPECT_TRUE(log.Contains("Input/output error while flushing"));
}

TEST_F(UpdateTest, AResetFromInsideACallbackEndsTheUpdateWithoutAResult) {
  bool wasReset = false;
  const auto reset = [&] {
    manager->Reset();
    wasReset = true;
  };
  const auto runUntilReset = [&] {
    wasReset = false;
    Configure();
    Start();
    StepUntil([&] { return wasReset; });
    Step(3);
    EXPECT_TRUE(results.empty());
  };

  onProgress = [&](const auto&) { reset(); };
  runUntilReset();
  EXPECT_TRUE(StoreHolds(first));

  onProgress = nullptr;
  beforeSave = reset;
  runUntilReset();
  EXPECT_FALSE(ResourceUpdateManager::ValidateUpdateComplete(store));
}

TEST_F(UpdateTest, TheResultCallbackMayStartTheNextUpdate) {
  manager->Start(local, "2", catalogueUrl(), nullptr, [this](auto, auto) { Start(); });
  EXPECT_EQ(Finish(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
}

TEST_F(UpdateTest, UnpackingYieldsAfterATenthOfASecond) {
  data.Write("a.zip", EncodeZip({{"a", "1"}, {"d/", ""}, {"d/é", "2"}, {"e", "3"}}));
  Files::SetObserver([](std::string_view operation, const std::string&) {
    if (operation == "write") Clock::Step(0.06);
  });
  const auto progress = New<Progress>();
  const auto routine = CoroutineProvider::instance()->StartRoutine(
      manager->UncompressFromZip(data / "a.zip", data / "out", progress));
  EXPECT_EQ(progress->downloadedFileNum, 2);
  EXPECT_EQ(progress->totalFileNum, 4);
  Step();
  EXPECT_TRUE(routine->isDone());
  EXPECT_THAT(Files::List(data / "out"), testing::ElementsAre("a", "d/é", "e"));
}

// Both spellings name one place, and one draft: the later entry's bytes stay, and no draft.
TEST_F(UpdateTest, UnpackingTwoSpellingsOfOneNameKeepsTheLater) {
  data.Write("a.zip", EncodeZip({{"./d/a", "1"}, {"d/a", "2"}}));
  const auto progress = New<Progress>();
  const auto routine = CoroutineProvider::instance()->StartRoutine(
      manager->UncompressFromZip(data / "a.zip", data / "out", progress));
  EXPECT_TRUE(routine->isDone());
  EXPECT_EQ(progress->downloadedFileNum, 2);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
  EXPECT_THAT(Files::List(data / "out"), testing::ElementsAre("d/a"));
  EXPECT_EQ(Files::Read(data / "out/d/a"), "2");
}

/// A misbehaviour of the server, and the requests that meet it.
class FaultyServerTest
    : public UpdateTest,
      public testing::WithParamInterface<std::tuple<ContentServer::Fault, std::string>> {
 protected:
  FaultyServerTest() {
    if (pathPart == "Patch") UsePatches();
  }

  const Fault fault = std::get<0>(GetParam());
  const std::string pathPart = std::get<1>(GetParam());
};

TEST_P(FaultyServerTest, AnUpdateEndsWithOneResultAndNeverAWrongStore) {
  const auto runMeetingFault = [&] {
    const size_t before = server.Requests(pathPart).size();
    server.Inject(pathPart, fault);
    Start();
    // The clock moves only for a stall, so that a slow machine causes no time-outs.
    if (fault == Fault::Stall) {
      StepUntil([&] { return server.Requests(pathPart).size() > before; });
      Step(25, 1);
    }
    return Finish();
  };

  // Leaves half a patch behind, so that the range matters.
  server.Inject("Patch", Fault::Truncate);
  Configure(1);
  if (pathPart == "Patch") {
    EXPECT_EQ(Update(), UpdateResult::Failed);
  }

  const bool isHarmless = fault == Fault::IgnoreRange && pathPart != "Patch";
  const UpdateResult result = runMeetingFault();
  EXPECT_EQ(result, isHarmless ? UpdateResult::Success : UpdateResult::Failed);
  EXPECT_TRUE(StoreHolds(isHarmless ? second : first));
  if (isHarmless) return;

  Configure(10);
  EXPECT_EQ(runMeetingFault(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
}

using enum ContentServer::Fault;
INSTANTIATE_TEST_SUITE_P(Faults, FaultyServerTest,
                         testing::Combine(testing::Values(Stall, Truncate, Corrupt, IgnoreRange,
                                                          ServerError, Endless),
                                          testing::Values("plain", "changed", "Patch")));
INSTANTIATE_TEST_SUITE_P(CatalogueFaults, FaultyServerTest,
                         testing::Combine(testing::Values(Stall, Truncate, ServerError, Endless),
                                          testing::Values("AssetConfig")));

}  // namespace
}  // namespace kr
