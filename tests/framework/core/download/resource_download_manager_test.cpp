/*
 * Runs the download manager against a local content server and checks which files reach the store,
 * how often downloads start, and what is left on disk. A demand made through DownloadSingle
 * completes through a callback, while DownloadAll works through the preload list in the
 * background. Both need Init first and advance as the tests step frames. Faults injected into the
 * server, and observers on file operations, expose retries, limits and the order of flushes and
 * renames. Several tests rely on the .lock marker, which makes a file count as unfinished until
 * its placing is on disk.
 */
#include "framework/core/download/resource_download_manager.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "content_server/served_folder.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/support/framework_test.h"
#include "pack/release.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/time.h"
#include "support/disk_journal.h"

namespace kr {
namespace {

using testing::HasSubstr;

class DownloadManagerTest : protected ServedFolder, public FrameworkTest {
 protected:
  struct Outcome {
    bool done = false;
    String error;
    String storagePath;
  };

  DownloadManagerTest() {
    // Seventeen files, one more than the sixteen demands that may run at once, so that the limit
    // can be seen.
    for (char name = 'a'; name <= 'q'; ++name) {
      release.AddFile({'B', '/', name, '.', 'x'}, SampleBytes(1000, name));
    }
    catalogue = release.PublishFiles(served.path(), {});
  }

  // Takes the ids for the background list; they may include one the catalogue lacks. Tests change
  // servers and catalogue before calling this, since it passes on their values at that moment.
  void Init(const std::vector<String>& preload = {}) {
    const auto ids = New<HashSet<String>>();
    for (const String& id : preload) ids->Add(id);
    manager->Init(ids, catalogue, List<String>::Of(servers), data.path(), data / "temp");
  }

  // Needs a prior Init, as DownloadSingle gives null before it, and an id in the catalogue. The
  // callback shares ownership of the outcome, so a caller may drop the result while the download
  // is still running.
  std::shared_ptr<Outcome> Ask(const String& id) {
    const auto outcome = std::make_shared<Outcome>();
    manager->DownloadSingle(catalogue->resList->Get(id))
        ->AddCompleteCallback([outcome](const Ref<IAsyncBase>& work) {
          const auto task = Cast<IResourceDownloadTask>(work);
          *outcome = {true, task->error(), task->storagePath()};
        });
    return outcome;
  }

  Outcome Fetch(const String& id) {
    const auto outcome = Ask(id);
    // Completion must not happen inside the call, even for a file already in the store, so callers
    // can rely on their callback running later.
    EXPECT_FALSE(outcome->done);
    StepUntil([&] { return outcome->done; });
    return *outcome;
  }

  // Compares with the bytes of this fixture's release; a file from a newer release counts as
  // absent here.
  bool IsInStore(const std::string& id) const {
    const std::string file = data / ("RemoteAssets/" + id);
    return Files::Exists(file) && Files::Read(file) == release.files().at(id);
  }

  // Counts start lines in the log, so retries count too, while files found in the store or taken
  // from the cache do not. An empty part matches every start.
  int Started(const std::string& pathPart = "") const {
    const auto lines = log.Lines(LogType::Log);
    return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& line) {
      return line.find("start download") != line.npos && line.find(pathPart) != line.npos;
    }));
  }

  Release release{"1"};
  Ref<AssetConfig> catalogue;
  std::vector<String> servers = {server.address()};
  const Ref<ResourceDownloadManager> manager = ResourceDownloadManager::instance();
};

TEST_F(DownloadManagerTest, FetchesAFileOnceForAllWhoAsk) {
  EXPECT_FALSE(manager->DownloadSingle(catalogue->resList->GetAt(0)));
  Init();
  const auto first = Ask("B/a.x");
  // Asked while the first demand is still running: both complete from one download.
  EXPECT_EQ(Fetch("B/a.x").storagePath, data / "RemoteAssets/B/a.x");
  EXPECT_TRUE(first->done);
  EXPECT_TRUE(IsInStore("B/a.x"));

  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
  EXPECT_EQ(Started(), 1);
  // The whole data folder is listed, so a leftover temporary file or marker would fail this too.
  EXPECT_EQ(Files::List(data.path()), std::vector<std::string>{"RemoteAssets/B/a.x"});
}

TEST_F(DownloadManagerTest, AStoreCatalogueThatGivesACrcOf0FetchesItsFileWithoutOne) {
  // As earlier builds stored an entry that came without a CRC-32.
  const Ref<AssetNode> served = catalogue->resList->Get("B/a.x");
  data.Write("RemoteAssets/AssetConfig.bytes",
             R"({"version":"1","resList":{"nodes":[{"_a":"B/a.x","_b":")" + served->md5().text() +
                 R"(","_c":)" + std::to_string(served->size()) +
                 R"(,"_d":0,"_e":[],"_f":false,"_g":0,"_i":false,"id":"B/a.x"}]},)"
                 R"("patchList":{"nodes":[]}})");
  catalogue = AssetConfig::LoadFromDisk(data / "RemoteAssets/AssetConfig.bytes");
  Init();
  // The content's real CRC-32 would not match a stated 0, so success means that 0 is taken as no
  // checksum to compare.
  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
  EXPECT_TRUE(IsInStore("B/a.x"));
}

TEST_F(DownloadManagerTest, AFileUnderAMarkerIsReplaced) {
  data.Write("RemoteAssets/B/a.x", "half");
  data.Write("RemoteAssets/B/a.x.lock", "");
  Init();
  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
  EXPECT_TRUE(IsInStore("B/a.x"));
  // The marker goes with the next frame's flush, and until then the file counts as present.
  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
  Step(2);
  EXPECT_FALSE(Files::Exists(data / "RemoteAssets/B/a.x.lock"));
  // One start in all: the second Fetch trusted the placed file although its marker was still
  // there.
  EXPECT_EQ(Started(), 1);
}

TEST_F(DownloadManagerTest, ADemandFailsAtOnceAndIsRetriedFromTheNextServer) {
  servers.insert(servers.begin(), server.address() + "/broken");
  Init();
  // The first failure ends the demand with an error and no path. The manager still keeps the file
  // in hand and gets it from the second server without being asked again.
  const Outcome outcome = Fetch("B/a.x");
  EXPECT_THAT(outcome.error.text(), HasSubstr("ResponseCode: 404"));
  EXPECT_TRUE(outcome.storagePath.isNull());
  StepUntil([&] { return IsInStore("B/a.x"); });
  EXPECT_TRUE(Files::List(data / "temp").empty());
}

TEST_F(DownloadManagerTest, AFailingFileIsParkedBehindTheOthersAndInTheEndGivenUp) {
  server.Inject("/a_", Fault::Truncate, ContentServer::kAlways);
  Init({"B/a.x", "unknown", "B/b.x"});
  manager->DownloadAll();
  // Waits for the temporary folder to empty as well, because the 21st request is seen before its
  // attempt has ended.
  StepUntil(
      [&] { return server.Requests("/a_").size() == 21 && Files::List(data / "temp").empty(); });
  // Extra frames, to show that no 22nd attempt follows.
  Step(3);
  EXPECT_EQ(Started("/a_"), 21);
  EXPECT_TRUE(IsInStore("B/b.x"));
  EXPECT_TRUE(log.Contains("unknown doest exist in asset config"));

  server.ClearFaults();
  // Giving up ends the background attempts, not the file: a new demand downloads it afresh.
  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
}

TEST_F(DownloadManagerTest, RunsSixteenDemandsAndOneBackgroundFileAtATime) {
  // Stalled downloads never finish, so each start stays counted as running.
  server.Inject("", Fault::Stall, ContentServer::kAlways);
  Init({"B/a.x", "B/b.x", "B/c.x"});
  manager->DownloadAll();
  Step(2);
  EXPECT_EQ(Started(), 1);
  // The demand takes over the running background download instead of starting a second one, which
  // frees the background slot for b.
  const auto adopted = Ask("B/a.x");
  EXPECT_EQ(Started("/a_"), 1);
  EXPECT_EQ(Started("/b_"), 1);

  for (const auto& [id, bytes] : release.files()) Ask(id);
  // All seventeen are asked for. The downloads of a and b are adopted, fourteen more start, and
  // the last demand has to wait.
  EXPECT_EQ(Started(), 16);

  // Lets every running download create its temporary file first, so that Reset has something to
  // remove.
  StepUntil([&] { return Files::List(data / "temp").size() == 16; });
  manager->Reset();
  // Reset completes waiting demands with an error, so their callers are not left hanging.
  EXPECT_TRUE(adopted->done);
  EXPECT_THAT(adopted->error.text(), HasSubstr("stopped by a reset"));
  EXPECT_TRUE(Files::List(data.path()).empty());
}

TEST_F(DownloadManagerTest, WhileTheStoreIsHeldNothingIsPlacedOrLookedFor) {
  server.Inject("/c_", Fault::Pause);
  Init();
  const auto arriving = Ask("B/c.x");
  // The request for c must be under way before the hold begins, so that its download ends while
  // the store is held.
  StepUntil([&] { return !server.Requests("/c_").empty(); });
  std::shared_ptr<Outcome> present, replaced;
  {
    auto hold = manager->HoldStore();
    server.Resume();
    StepUntil([&] {
      const auto files = Files::List(data / "temp");
      // All 1000 bytes have arrived, so a hold lets downloads run on and delays just the move into
      // the store.
      return files.size() == 1 && Files::Size(data / ("temp/" + files[0])) == 1000;
    });
    present = Ask("B/a.x");
    replaced = Ask("B/b.x");
    Step(5);
    // The demands for a and b wait as well, since looking into a store that another is changing
    // could give a wrong answer.
    EXPECT_FALSE(arriving->done || present->done || replaced->done);
    EXPECT_FALSE(Files::Exists(data / "RemoteAssets/B/c.x"));

    // Meanwhile another places a new version of one file.
    data.Write("RemoteAssets/B/a.x", release.files().at("B/a.x"));
    Release newer("2");
    for (const auto& [id, bytes] : release.files())
      newer.AddFile(id, id == "B/b.x" ? "new" : bytes);
    data.Write("RemoteAssets/B/b.x", "new");
    // Tells the manager what the store now holds. It has to come before the hold ends, when the
    // waiting demands look for their files.
    hold.Changed(data / "RemoteAssets", newer.Catalogue());
  }
  StepUntil([&] { return arriving->done && present->done && replaced->done; });
  EXPECT_TRUE(IsInStore("B/c.x") && arriving->error.isNull());
  EXPECT_EQ(present->storagePath, data / "RemoteAssets/B/a.x");
  // Asked for by the old catalogue, and given as the store now holds it.
  EXPECT_TRUE(replaced->error.isNull());
  EXPECT_EQ(replaced->storagePath, data / "RemoteAssets/B/b.x");
  EXPECT_EQ(Files::Read(data / "RemoteAssets/B/b.x"), "new");
  // The one start is that of c; a and b were found in the store.
  EXPECT_EQ(Started(), 1);
}

// A hold's end resumes through the scheduler, which may be cleared before that, or gone with the
// engine. Then the next demand resumes, instead of joining a task that nothing would complete.
TEST_F(DownloadManagerTest, WhatWaitedForTheStoreGoesOnWithoutTheScheduledResume) {
  data.Write("RemoteAssets/B/a.x", release.files().at("B/a.x"));
  Init();
  for (const bool schedulerGone : {false, true}) {
    std::shared_ptr<Outcome> waiting;
    {
      const auto hold = manager->HoldStore();
      waiting = Ask("B/a.x");
      // Destroyed while the hold is alive, so the hold ends with no scheduler to resume through.
      // In the other pass the resume is scheduled and then cleared.
      if (schedulerGone) EngineObject::DestroyImmediate(GameObject::Find("GlobalScheduler"));
    }
    if (schedulerGone) {
      StartScheduler();  // as the first scene does again after a reset
    } else {
      GlobalScheduler::ClearAll();
    }
    Step(3);
    EXPECT_FALSE(waiting->done);

    const auto later = Ask("B/a.x");
    // Already true when Ask returns: the new demand first releases those left waiting, without a
    // further frame.
    EXPECT_TRUE(waiting->done);
    StepUntil([&] { return later->done; });
    EXPECT_EQ(waiting->storagePath, data / "RemoteAssets/B/a.x");
    EXPECT_TRUE(later->error.isNull());
  }
  EXPECT_EQ(Started(), 0);
  EXPECT_TRUE(log.Failures().empty());
}

TEST_F(DownloadManagerTest, APowerCutLeavesAPlacedFileWholeOrMissing) {
  Release older("0");
  older.AddFile("B/b.x", release.files().at("B/b.x"));
  // The cache holds b with matching content and lacks a, so one file takes each route into the
  // store.
  older.WritePackage(data / "CacheAssets", {});
  // One is downloaded, the other taken from the cache; each over what a move cut short left.
  for (const std::string id : {"B/a.x", "B/b.x"}) {
    data.Write("RemoteAssets/" + id, "half");
    data.Write("RemoteAssets/" + id + ".lock", "");
  }
  Init();
  // Created after the setup, so the half files and markers written above are not among its steps.
  const DiskJournal journal(data.path());
  for (const char* id : {"B/a.x", "B/b.x"}) {
    SCOPED_TRACE(id);
    const std::string file = data / ("RemoteAssets/" + std::string(id));
    EXPECT_TRUE(Fetch(id).error.isNull());
    Step(2);
    EXPECT_FALSE(Files::Exists(file + ".lock"));
    // The marker may go once the file is sure to survive a power cut. In the other order, a cut
    // could leave a damaged file that counts as complete.
    EXPECT_TRUE(journal.IsDurableBefore(file, file + ".lock"));

    // The file takes its name in one rename, with content that has reached the disk.
    std::vector<std::string> changes;
    for (const DiskJournal::Step& step : journal.steps()) {
      // Flushes are left out, as they do not alter content. A delete or a direct write to the file
      // would show up here beside the single replace.
      if (step.path == file && step.operation != "flush") changes.push_back(step.operation);
    }
    EXPECT_THAT(changes, testing::ElementsAre("replace"));
  }
  // The download was flushed before it was renamed, the cache's file when it was first placed.
  const auto replaced = std::ranges::find_if(journal.steps(), [&](const DiskJournal::Step& step) {
    return step.operation == "replace" && step.path == data / "RemoteAssets/B/a.x";
  });
  // Searches the steps before the rename: content flushed after it could leave the final name on
  // incomplete data.
  EXPECT_TRUE(std::any_of(journal.steps().begin(), replaced, [&](const DiskJournal::Step& step) {
    return step.operation == "flush" && step.path.starts_with(data / "temp/");
  }));
  EXPECT_EQ(Started(), 1);
}

TEST_F(DownloadManagerTest, PlacingFlushesNoFileOnTheMainThreadAndEachFolderOnceAFrame) {
  Release older("0");
  // These three come from the cache, which leaves a and e to be downloaded.
  for (const char* id : {"B/b.x", "B/c.x", "B/d.x"}) older.AddFile(id, release.files().at(id));
  older.WritePackage(data / "CacheAssets", {});
  struct Flush {
    std::string path;
    bool onMainThread;
    int frame;
  };
  std::vector<Flush> flushes;
  const std::thread::id mainThread = std::this_thread::get_id();
  Files::SetObserver([&](std::string_view operation, const std::string& path) {
    if (operation != "flush") return;
    const bool onMainThread = std::this_thread::get_id() == mainThread;
    // The frame number is read on the main thread alone; flushes from other threads get -1.
    flushes.push_back({path, onMainThread, onMainThread ? Time::frameCount() : -1});
  });
  Init({"B/a.x", "B/b.x", "B/c.x", "B/d.x", "B/e.x"});
  manager->DownloadAll();
  const auto a = Ask("B/a.x");
  const auto e = Ask("B/e.x");
  // The cache folder disappears once its files have been dealt with, so this also waits for b, c
  // and d, which no demand asks for.
  StepUntil([&] { return a->done && e->done && !Files::DirectoryExists(data / "CacheAssets"); });
  Step(2);
  // The observer refers to locals of this test, so it is removed before they are read and go out
  // of scope.
  Files::SetObserver(nullptr);

  for (const char* id : {"B/a.x", "B/b.x", "B/c.x", "B/d.x", "B/e.x"}) EXPECT_TRUE(IsInStore(id));
  std::set<std::pair<std::string, int>> folderFlushes;
  int downloadFlushes = 0;
  for (const Flush& flush : flushes) {
    SCOPED_TRACE(flush.path);
    if (flush.path.starts_with(data / "temp/")) {
      EXPECT_FALSE(flush.onMainThread);
      ++downloadFlushes;
    } else {
      EXPECT_TRUE(flush.onMainThread);
      EXPECT_TRUE(Files::DirectoryExists(flush.path));
      // The insertion fails if the same folder was already flushed in that frame, so several files
      // placed together must share one flush.
      EXPECT_TRUE(folderFlushes.emplace(flush.path, flush.frame).second) << flush.frame;
    }
  }
  // One for a and one for e; the files moved from the cache add none.
  EXPECT_EQ(downloadFlushes, 2);
  EXPECT_FALSE(folderFlushes.empty());
}

TEST_F(DownloadManagerTest, AFlushThatIsDueIsDoneAtAResetOrAfterTheSchedulerWasCleared) {
  for (const std::string id : {"B/a.x", "B/b.x"}) data.Write("RemoteAssets/" + id + ".lock", "");
  Init();
  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
  manager->Reset();
  // No frame has run since the file was placed, so Reset itself did the flush that was due and
  // removed the marker.
  EXPECT_FALSE(Files::Exists(data / "RemoteAssets/B/a.x.lock"));

  Init();
  EXPECT_TRUE(Fetch("B/b.x").error.isNull());
  GlobalScheduler::ClearAll();
  Step(2);
  // Clearing the scheduler dropped the planned flush, so the marker stays. That is the careful
  // outcome, as the file is not yet known to be on disk.
  EXPECT_TRUE(Files::Exists(data / "RemoteAssets/B/b.x.lock"));
  // The next placing sees that the flush never ran.
  EXPECT_TRUE(Fetch("B/c.x").error.isNull());
  EXPECT_FALSE(Files::Exists(data / "RemoteAssets/B/b.x.lock"));
  EXPECT_TRUE(IsInStore("B/b.x") && IsInStore("B/c.x"));
}

TEST_F(DownloadManagerTest, TakesWhatStillMatchesFromTheCacheAndThenDeletesIt) {
  Release older("0");
  older.AddFile("B/a.x", release.files().at("B/a.x"));
  // The content differs from the catalogue's entry, so b is downloaded and accounts for the single
  // start below.
  older.AddFile("B/b.x", "outdated");
  older.WritePackage(data / "CacheAssets", {});

  Init({"B/a.x", "B/b.x"});
  manager->DownloadAll();
  StepUntil([&] { return IsInStore("B/b.x"); });
  EXPECT_TRUE(IsInStore("B/a.x"));
  EXPECT_EQ(Started(), 1);
  EXPECT_FALSE(Files::DirectoryExists(data / "CacheAssets"));
}

TEST_F(DownloadManagerTest, AnEntryThatLeavesTheStoreOrHasNoServerFailsWithAText) {
  // Seen from RemoteAssets, this path leads to the file written next, which must neither be handed
  // out nor changed.
  catalogue->resList->Get("B/a.x")->setUrl("../outside");
  data.Write("outside", "not ours");
  servers.clear();
  Init({"B/a.x", "B/b.x"});
  EXPECT_THAT(Fetch("B/a.x").error.text(), HasSubstr("Entry B/a.x is refused"));
  // With an empty server list the demand still completes with an error instead of waiting forever.
  EXPECT_THAT(Fetch("B/b.x").error.text(), HasSubstr("no content server"));

  manager->DownloadAll();
  Step(2);
  // Two in all, counting both demands and the background run over the same entries.
  EXPECT_EQ(log.Failures().size(), 2u);
  // Nothing else was created, neither a store folder with files nor a temporary file or marker.
  EXPECT_EQ(Files::List(data.path()), std::vector<std::string>{"outside"});
}

}  // namespace
}  // namespace kr
