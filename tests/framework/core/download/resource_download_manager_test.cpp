#include "framework/core/download/resource_download_manager.h"

#include <gmock/gmock.h>

#include "content_server/served_folder.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/support/framework_test.h"
#include "pack/release.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/files.h"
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
    for (char name = 'a'; name <= 'q'; ++name) {
      release.AddFile({'B', '/', name, '.', 'x'}, SampleBytes(1000, name));
    }
    catalogue = release.PublishFiles(served.path(), {});
  }

  void Init(const std::vector<String>& preload = {}) {
    const auto ids = New<HashSet<String>>();
    for (const String& id : preload) ids->Add(id);
    manager->Init(ids, catalogue, List<String>::Of(servers), data.path(), data / "temp");
  }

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
    EXPECT_FALSE(outcome->done);
    StepUntil([&] { return outcome->done; });
    return *outcome;
  }

  bool IsInStore(const std::string& id) const {
    const std::string file = data / ("RemoteAssets/" + id);
    return Files::Exists(file) && Files::Read(file) == release.files().at(id);
  }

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
  EXPECT_EQ(Fetch("B/a.x").storagePath, data / "RemoteAssets/B/a.x");
  EXPECT_TRUE(first->done);
  EXPECT_TRUE(IsInStore("B/a.x"));

  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
  EXPECT_EQ(Started(), 1);
  EXPECT_EQ(Files::List(data.path()), std::vector<std::string>{"RemoteAssets/B/a.x"});
}

TEST_F(DownloadManagerTest, AFileUnderAMarkerIsReplaced) {
  data.Write("RemoteAssets/B/a.x", "half");
  data.Write("RemoteAssets/B/a.x.lock", "");
  Init();
  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
  EXPECT_TRUE(IsInStore("B/a.x"));
  EXPECT_FALSE(Files::Exists(data / "RemoteAssets/B/a.x.lock"));
}

TEST_F(DownloadManagerTest, ADemandFailsAtOnceAndIsRetriedFromTheNextServer) {
  servers.insert(servers.begin(), server.address() + "/broken");
  Init();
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
  StepUntil(
      [&] { return server.Requests("/a_").size() == 21 && Files::List(data / "temp").empty(); });
  Step(3);
  EXPECT_EQ(Started("/a_"), 21);
  EXPECT_TRUE(IsInStore("B/b.x"));
  EXPECT_TRUE(log.Contains("unknown doest exist in asset config"));

  server.ClearFaults();
  EXPECT_TRUE(Fetch("B/a.x").error.isNull());
}

TEST_F(DownloadManagerTest, RunsSixteenDemandsAndOneBackgroundFileAtATime) {
  server.Inject("", Fault::Stall, ContentServer::kAlways);
  Init({"B/a.x", "B/b.x", "B/c.x"});
  manager->DownloadAll();
  Step(2);
  EXPECT_EQ(Started(), 1);
  const auto adopted = Ask("B/a.x");
  EXPECT_EQ(Started("/a_"), 1);
  EXPECT_EQ(Started("/b_"), 1);

  for (const auto& [id, bytes] : release.files()) Ask(id);
  EXPECT_EQ(Started(), 16);

  StepUntil([&] { return Files::List(data / "temp").size() == 16; });
  manager->Reset();
  EXPECT_TRUE(adopted->done);
  EXPECT_THAT(adopted->error.text(), HasSubstr("stopped by a reset"));
  EXPECT_TRUE(Files::List(data.path()).empty());
}

TEST_F(DownloadManagerTest, WhileTheStoreIsHeldNothingIsPlacedOrLookedFor) {
  server.Inject("/c_", Fault::Pause);
  Init();
  const auto arriving = Ask("B/c.x");
  StepUntil([&] { return !server.Requests("/c_").empty(); });
  std::shared_ptr<Outcome> present, replaced;
  {
    auto hold = manager->HoldStore();
    server.Resume();
    StepUntil([&] {
      const auto files = Files::List(data / "temp");
      return files.size() == 1 && Files::Size(data / ("temp/" + files[0])) == 1000;
    });
    present = Ask("B/a.x");
    replaced = Ask("B/b.x");
    Step(5);
    EXPECT_FALSE(arriving->done || present->done || replaced->done);
    EXPECT_FALSE(Files::Exists(data / "RemoteAssets/B/c.x"));

    // Meanwhile another places a new version of one file.
    data.Write("RemoteAssets/B/a.x", release.files().at("B/a.x"));
    Release newer("2");
    for (const auto& [id, bytes] : release.files())
      newer.AddFile(id, id == "B/b.x" ? "new" : bytes);
    data.Write("RemoteAssets/B/b.x", "new");
    hold.Changed(data / "RemoteAssets", newer.Catalogue());
  }
  StepUntil([&] { return arriving->done && present->done && replaced->done; });
  EXPECT_TRUE(IsInStore("B/c.x") && arriving->error.isNull());
  EXPECT_EQ(present->storagePath, data / "RemoteAssets/B/a.x");
  // Asked for by the old catalogue, and given as the store now holds it.
  EXPECT_TRUE(replaced->error.isNull());
  EXPECT_EQ(replaced->storagePath, data / "RemoteAssets/B/b.x");
  EXPECT_EQ(Files::Read(data / "RemoteAssets/B/b.x"), "new");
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
    EXPECT_TRUE(waiting->done);
    StepUntil([&] { return later->done; });
    EXPECT_EQ(waiting->storagePath, data / "RemoteAssets/B/a.x");
    EXPECT_TRUE(later->error.isNull());
  }
  EXPECT_EQ(Started(), 0);
  EXPECT_TRUE(log.Failures().empty());
}

TEST_F(DownloadManagerTest, APowerCutLeavesAPlacedFileWholeOrLocked) {
  Release older("0");
  older.AddFile("B/b.x", release.files().at("B/b.x"));
  older.WritePackage(data / "CacheAssets", {});
  Init();
  const DiskJournal journal(data / "RemoteAssets");
  // One is downloaded, the other taken from the cache.
  for (const char* id : {"B/a.x", "B/b.x"}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Fetch(id).error.isNull());
    const std::string file = data / ("RemoteAssets/" + std::string(id));
    EXPECT_TRUE(journal.IsDurableBefore(file + ".lock", file));
    EXPECT_TRUE(journal.IsDurableBefore(file, file + ".lock"));
  }
  EXPECT_EQ(Started(), 1);
}

TEST_F(DownloadManagerTest, TakesWhatStillMatchesFromTheCacheAndThenDeletesIt) {
  Release older("0");
  older.AddFile("B/a.x", release.files().at("B/a.x"));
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
  catalogue->resList->Get("B/a.x")->setUrl("../outside");
  data.Write("outside", "not ours");
  servers.clear();
  Init({"B/a.x", "B/b.x"});
  EXPECT_THAT(Fetch("B/a.x").error.text(), HasSubstr("Entry B/a.x is refused"));
  EXPECT_THAT(Fetch("B/b.x").error.text(), HasSubstr("no content server"));

  manager->DownloadAll();
  Step(2);
  EXPECT_EQ(log.Failures().size(), 2u);
  EXPECT_EQ(Files::List(data.path()), std::vector<std::string>{"outside"});
}

}  // namespace
}  // namespace kr
