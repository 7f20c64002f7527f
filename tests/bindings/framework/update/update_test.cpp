/*
 * Publishes a small release into a served folder and has scripts update from it, download from it
 * and fetch a page. The fixture adds the scheduler and publishes version 2 before a test starts,
 * and the tests pass the server's address and the paths to a script. Two of them then check what
 * was left in the data folder.
 */
#include "bindings/support/script_test.h"
#include "content_server/served_folder.h"
#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/update/resource_update_manager.h"
#include "framework/core/util/memory_stream.h"
#include "pack/release.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/files.h"
#include "support/disk_journal.h"

namespace kr {
namespace {

// ServedFolder is the first base, so its folder and server exist before the script side starts and
// outlive it.
class UpdateScripts : protected ServedFolder, public ScriptTest {
 protected:
  UpdateScripts() {
    GameObject::Create()->AddComponent<GlobalScheduler>();
    Release release("2");
    release.AddFile("a.txt", "hello");
    cataloguePath = release.Publish(served.path(), {}).cataloguePath;
  }

  std::string cataloguePath;
};

TEST_F(UpdateScripts, RunAHotUpdate) {
  Run("UpdateTests.Update", server.address(), cataloguePath, data.path());
}

TEST_F(UpdateScripts, AFailingSaveFailsTheUpdateAndLeavesTheMarker) {
  DiskJournal journal(data.path());
  journal.FailChange(0, "AssetConfig.bytes");
  Run("UpdateTests.UpdateOntoAFullDisk", server.address(), "2", cataloguePath, data.path());
  EXPECT_FALSE(ResourceUpdateManager::ValidateUpdateComplete(data / "RemoteAssets"));
}

TEST_F(UpdateScripts, ACrcOf0TurnsTheCheckOff) {
  Release release("2");
  release.AddFile("a.txt", "hello, changed on the server");
  const Ref<AssetConfig> catalogue = release.PublishFiles(served.path(), {});
  // This value is not computed from the text, so a check against it would refuse the file.
  catalogue->resList->Get("a.txt")->setCrc32(0x1234'5678);
  MemoryStream plain;
  AssetConfigSerializer::SerializeAssetsConfig(plain, false, catalogue);
  data.Write("given.bytes", plain.bytes());

  Run("UpdateTests.DownloadWithoutACrc", server.address(), data / "given.bytes", data.path());
  const std::string stored = data / "RemoteAssets/a.txt";
  // The file arrives during later steps, so the test keeps stepping until it is there.
  EXPECT_TRUE(StepUntil([&] { return Files::Exists(stored); }));
  EXPECT_EQ(Files::Read(stored), "hello, changed on the server");
  ResourceDownloadManager::instance()->Reset();
}

TEST_F(UpdateScripts, FetchAnAddressAndUseTheUtilities) {
  Run("UpdateTests.Get", Offer("page", "hello"));
  StepUntil([this] { return Run("UpdateTests.BodyOnceReleased") != nullptr; });
  // The wait has already called this method, so it must give the body more than once.
  EXPECT_EQ(Run("UpdateTests.BodyOnceReleased")->ToString(), "hello");
  Run("UpdateTests.UseTheUtilities");
}

}  // namespace
}  // namespace kr
