/*
 * Lets the game's own downloads and an update work on the same store at the same time, and checks
 * that the store ends up with the new version and that the waiting loads finish without error. Ask
 * starts a load and hands back an Outcome that its callback fills in later. The tests fix the
 * order of events by pausing the server or by asking from within the update's save callback.
 */
#include <filesystem>

#include "framework/core/download/resource_download_manager.h"
#include "platform/engine/services/files.h"
#include "update_test.h"

namespace kr {
namespace {

/// The running game downloads the old version of the changed file, which the store lacks, while
/// the update replaces it.
class UpdateBesideDownloadsTest : public UpdateTest {
 protected:
  static constexpr char kChanged[] = "Assemblies/changed.dll";

  // Shared between the test and the completion callback, so a load that ends late still has
  // somewhere to write.
  struct Outcome {
    bool done = false;
    String error;
  };

  UpdateBesideDownloadsTest() {
    // Serves the old files next to the new ones; the digest in the address keeps the two versions
    // of a file apart.
    first.PublishFiles(served.path(), {});
    Files::Delete(store + "/" + kChanged);
    downloads->Init(New<HashSet<String>>(), local, List<String>::Of({String(server.address())}),
                    data.path(), data / "Downloads");
  }

  std::shared_ptr<Outcome> Ask(const char* id) const {
    const auto outcome = std::make_shared<Outcome>();
    downloads->DownloadSingle(local->resList->Get(id))
        ->AddCompleteCallback([outcome](const Ref<IAsyncBase>& work) {
          *outcome = {true, Cast<IResourceDownloadTask>(work)->error()};
        });
    return outcome;
  }

  /// The game's downloads see the data folder by that path, the update by its own.
  void ExpectTheNewVersionForAnOldDownload(const std::string& dataFolder) {
    // Replaces the constructor's Init, so that the downloads reach the store through the given
    // path.
    downloads->Init(New<HashSet<String>>(), local, List<String>::Of({String(server.address())}),
                    dataFolder, data / "Downloads");
    server.Inject(OldAddress(), Fault::Pause);
    const auto outcome = Ask(kChanged);
    // The old file's request must be under way before the update starts; the pause then holds its
    // answer until Resume.
    StepUntil([&] { return !server.Requests(OldAddress()).empty(); });
    EXPECT_EQ(Update(), UpdateResult::Success);
    // So that the new version has to be fetched for the load that waits.
    Files::Delete(store + "/" + kChanged);

    server.Resume();
    StepUntil([&] { return outcome->done; });
    EXPECT_TRUE(outcome->error.isNull()) << outcome->error.text();
    // The file was deleted after the update, so this holds only if the waiting load put the new
    // version there.
    EXPECT_TRUE(StoreHolds(second));
  }

  std::string OldAddress() const {
    return std::string("changed_") + local->resList->Get(kChanged)->md5().text();
  }

  const Ref<ResourceDownloadManager> downloads = ResourceDownloadManager::instance();
};

TEST_F(UpdateBesideDownloadsTest, AnOldVersionThatArrivesAfterTheUpdateGivesWayToTheNew) {
  ExpectTheNewVersionForAnOldDownload(data.path());
}

TEST_F(UpdateBesideDownloadsTest, ALinkToTheDataFolderLeadsToTheSameStore) {
  const std::string link = data / "link";
  std::filesystem::create_directory_symlink(data.path(), link);
  ExpectTheNewVersionForAnOldDownload(link);
}

TEST_F(UpdateBesideDownloadsTest, ADemandWhileTheUpdatePlacesWaitsForTheNewStore) {
  std::shared_ptr<Outcome> changed;
  std::shared_ptr<Outcome> kept;
  // Runs before the new catalogue is saved, so both loads are asked for while the old one is still
  // in place. One file differs between the versions, the other is the same in both.
  beforeSave = [&] {
    changed = Ask(kChanged);
    kept = Ask("Bundles/kept.ab");
  };
  EXPECT_EQ(Update(), UpdateResult::Success);
  StepUntil([&] { return changed->done && kept->done; });
  EXPECT_TRUE(changed->error.isNull() && kept->error.isNull());
  EXPECT_TRUE(StoreHolds(second));
  // No request for the old digest means that the load was held back until the new catalogue
  // applied.
  EXPECT_TRUE(server.Requests(OldAddress()).empty());
}

}  // namespace
}  // namespace kr
