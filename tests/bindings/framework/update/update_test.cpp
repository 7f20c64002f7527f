#include "bindings/support/script_test.h"
#include "content_server/served_folder.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "pack/release.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

class UpdateScripts : protected ServedFolder, public ScriptTest {};

TEST_F(UpdateScripts, RunAHotUpdate) {
  GameObject::Create()->AddComponent<GlobalScheduler>();
  Release release("2");
  release.AddFile("a.txt", "hello");
  const std::string cataloguePath = release.Publish(served.path(), {}).cataloguePath;
  Run("UpdateTests.Update", server.address(), cataloguePath, data.path());
}

TEST_F(UpdateScripts, FetchAnAddressAndUseTheUtilities) {
  Run("UpdateTests.Get", Offer("page", "hello"));
  StepUntil([this] { return Run("UpdateTests.BodyOnceReleased") != nullptr; });
  EXPECT_EQ(Run("UpdateTests.BodyOnceReleased")->ToString(), "hello");
  Run("UpdateTests.UseTheUtilities");
}

}  // namespace
}  // namespace kr
