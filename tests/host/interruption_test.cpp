#include <gmock/gmock.h>

#include <filesystem>
#include <list>

#include "content_server/content_server.h"
#include "framework/core/files/file_sys_util.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/update/resource_update_manager.h"
#include "framework/core/util/memory_environment.h"
#include "host/asset_check.h"
#include "pack/release.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/preferences.h"
#include "support/engine_test.h"

// A process that is killed leaves the disk as it was at that moment. So these tests copy the data
// folder before each change to it, and then start a fresh engine on each of the copies.

namespace kr {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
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

class InterruptionTest : public EngineTest {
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

  void UpdateTo(const std::string& version) {
    if (!catalogues.contains(version)) {
      const Release::PublishOptions options{.patchFrom = {releases.at("2")}};
      catalogues[version] = releases.at(version).Publish(published.path(), options).cataloguePath;
    }
    const Ref<ResourceUpdateManager> manager = ResourceUpdateManager::instance();
    const auto save = [this](const Ref<AssetConfig>& catalogue) {
      AssetConfig::UpdateDefault(catalogue, data / "RemoteAssets");
    };
    manager->Configure(server.address(), data.path(), data.path(), save, 0, 0, nullptr);

    std::optional<UpdateResult> result;
    manager->Start(AssetConfig::defaultConfig(), version, server.address() + catalogues[version],
                   nullptr, [&](UpdateResult outcome, const String&) { result = outcome; });
    StepUntil([&] { return result.has_value(); });
    EXPECT_NE(result, UpdateResult::Failed);
  }

  /// The version that the game would run on, all of whose files must be the ones that it finds.
  std::string RunningVersion() const {
    const std::string version = AssetConfig::defaultConfig()->version.text();
    for (const auto& [path, bytes] : releases.at(version).files()) {
      const Array<uint8_t> found = FileSysUtil::ReadAllBytesWithSearchPath(path);
      EXPECT_TRUE(found && std::ranges::equal(found.span(), bytes))
          << path << " is not that of version " << version;
    }
    return version;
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

  const std::map<std::string, Release> releases = {{"1", MakeRelease("1", "aaaa-")},
                                                   {"2", MakeRelease("2", "bbba-")},
                                                   {"3", MakeRelease("3", "cc-bc")},
                                                   {"4", MakeRelease("4", "b--a-")}};
  std::map<std::string, std::string> catalogues;
  ScratchFolder published;
  ContentServer server;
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
  EXPECT_THAT(Recover(Interrupt([&] { UpdateTo("4"); }), "4"), Contains("2"));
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

}  // namespace
}  // namespace kr
