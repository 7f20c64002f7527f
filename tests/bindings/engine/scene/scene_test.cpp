/*
 * Runs the scene checks written as scripts. Two cases need the host as well: one offers a
 * behaviour whose routine scripts start by name, the other logs from a worker thread and reads
 * what the script heard.
 */
#include "base/members.h"
#include "bindings/support/script_test.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/services/thread_pool.h"

namespace kr {
namespace {

using SceneScripts = ScriptTest;

/// A behaviour with a routine that scripts start by name.
class Ticker : public Extends<Ticker, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Ticker", Module::Game);

  // Scripts know the routine only by its name, so it must be listed here to be found.
  static void Reflect(MemberTable& members) { members.Method<&Ticker::Tick>("Tick"); }

  Routine Tick(Ref<Object> mark) {
    // Has no end of its own and runs until it is stopped, adding its mark once a frame: three
    // frames with the mark "a" give "aaa".
    while (true) {
      ticks += ValueText(mark).text();
      co_await Wait::NextFrame();
    }
  }

  std::string ticks;
};

TEST_F(SceneScripts, StartAndStopRoutinesByName) {
  const Ref<Ticker> ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
  Run("SceneTests.StartRoutinesByName", Ref<ScriptedBehaviour>(ticker));
  EXPECT_EQ(ticker->ticks, "a7a7a7");
}

TEST_F(SceneScripts, MakeStockShapes) {
  Run("SceneTests.MakeStockShapes");
}

TEST_F(SceneScripts, KeepLoadOptionsApart) {
  Run("SceneTests.KeepLoadOptionsApart");
}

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

TEST_F(SceneScripts, AWorkersLogLineReachesTheScriptOnTheWorker) {
  Run("SceneTests.Listen");
  ThreadPool::Run([] { Log::Info("worker"); });
  // Without this wait the text could be read before the worker has logged its line.
  ThreadPool::WaitUntilIdle();
  EXPECT_EQ(Run("SceneTests.Heard")->ToString(), "a   |2.3|00FF|1,234.5;worker");
}

}  // namespace
}  // namespace kr
