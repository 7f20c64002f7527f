#include "bindings/support/script_test.h"
#include "platform/engine/services/thread_pool.h"

namespace kr {
namespace {

using SceneScripts = ScriptTest;

TEST_F(SceneScripts, BuildAndMoveAHierarchy) {
  Run("SceneTests.BuildAndMoveAHierarchy");
}

TEST_F(SceneScripts, MarkMoveAndCompare) {
  Run("SceneTests.MarkMoveAndCompare");
}

TEST_F(SceneScripts, DriveAnAnimator) {
  Run("SceneTests.DriveAnAnimator");
}

TEST_F(SceneScripts, AskTheServices) {
  Run("SceneTests.AskTheServices");
}

TEST_F(SceneScripts, AWorkersLogLineReachesTheScriptInTheNextFrame) {
  Run("SceneTests.Listen");
  ThreadPool::Run([] { Log::Info("worker"); });
  ThreadPool::WaitUntilIdle();
  EXPECT_EQ(Run("SceneTests.Heard")->ToString(), "a   |2.3|00FF|1,234.5");
  Step();
  EXPECT_EQ(Run("SceneTests.Heard")->ToString(), "a   |2.3|00FF|1,234.5;worker");
}

}  // namespace
}  // namespace kr
