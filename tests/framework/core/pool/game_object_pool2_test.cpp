/*
 * Exercises the pool that keeps one queue of game objects per key: spawning takes from the queue,
 * recycling parks the object again, and a key left idle long enough is destroyed. Most tests
 * compare the pool's own listing, where "Coin, 1 / 2" means one object free out of two made. Time
 * moves only as the tests step it, which makes expiry and the per-step budget of asynchronous
 * spawns exact.
 */
#include "framework/core/pool/game_object_pool2.h"

#include <gmock/gmock.h>

#include "base/box.h"
#include "framework/core/pool/async_pool_instantiate_request.h"
#include "framework/core/resources/async_resource_request.h"
#include "framework/core/resources/default_resource_init_config.h"
#include "framework/core/resources/resource_facade.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/scheduler/real_timer.h"
#include "framework/support/framework_test.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/services/clock.h"

namespace kr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Draws the pool's panel and the resource mode's, as a debug view would.
class DebugPanels : public Extends<DebugPanels, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.PoolDebugPanels", Module::Game);

  void OnGUI() override {
    GameObjectPool2::InspectorGUI();
    ResourceFacade::InspectorGUI();
  }
};

class GameObjectPoolTest : public FrameworkTest {
 protected:
  GameObjectPoolTest() {
    // Coin's scale of 2 shows whether recycling restores the prefab's value rather than the
    // default 1. Label's layer is what sends it to a different parking parent.
    WriteBuiltInResources({
        {"Coin.prefab",
         R"({"components": [{"$type": "Engine.Transform", "localScale": [2,2,2]}]})"},
        {"Label.prefab", R"({"layer": 5})"},
    });
    ResourceFacade::instance()->Initialize(New<DefaultResourceInitConfig>("", 0, 0));
    pool->Initialize(1, 10, 10);
  }

  // The count is how many objects a new queue is filled with, not how many are handed out: a count
  // of 2 gives one object and leaves one free.
  Ref<GameObject> Spawn(const char* path, int count = 1) {
    return pool->Spawn(path, count, true, nullptr);
  }

  static std::vector<std::string> Listing() {
    std::vector<std::string> lines;
    GameObjectPool2::InspectorGUI([&](std::string_view line) { lines.emplace_back(line); });
    return lines;
  }

  const Ref<GameObjectPool2> pool = GameObjectPool2::instance();
};

TEST_F(GameObjectPoolTest, ARecycledObjectIsParkedResetAndSpawnedLast) {
  const Ref<GameObject> coin = Spawn("Coin", 2);
  const Ref<GameObject> label = Spawn("Label");
  EXPECT_THAT(Listing(), ElementsAre("Coin, 1 / 2", "Label, 0 / 1"));
  EXPECT_EQ(pool->spawnCount(), 2);

  // Detached and rescaled on purpose, so that recycling has something to undo.
  coin->transform()->SetParent(nullptr);
  coin->transform()->setLocalScale({9, 9, 9});
  pool->Recycle(coin, true);
  pool->Recycle(label, true);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(coin->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(coin->transform()->parent()->name(), "[Pool]");
  EXPECT_EQ(label->transform()->parent()->name(), "[UIPool]");
  // Recycled objects join the back of the queue, so the coin that was never handed out comes
  // first.
  EXPECT_NE(Spawn("Coin"), coin);
  EXPECT_EQ(Spawn("Coin"), coin);

  const Ref<GameObject> empty = pool->SpawnEmptyGO("holder", 1, coin->transform());
  EXPECT_TRUE(empty->activeInHierarchy() && empty->transform()->parent() == coin->transform());
}

TEST_F(GameObjectPoolTest, MisuseIsReported) {
  const Ref<GameObject> coin = Spawn("Coin");
  const Ref<GameObject> stranger = GameObject::Create("Stranger");
  pool->Recycle(coin, false);
  pool->Recycle(coin, false);
  pool->Recycle(stranger, false);
  // The stranger is destroyed, not adopted, and is gone after a step; a reference to a destroyed
  // object then tests false. The coin recycled twice is queued once.
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_THAT(log.Failures(), ElementsAre("Try to recycle a queued GameObject Coin(Clone)",
                                          "Try to recycle a wrong GameObject Stranger"));
  EXPECT_THROW(Spawn("Label", 0), InvalidOperationException);
  EXPECT_THROW(Spawn("Missing"), ArgumentException);
  EXPECT_THROW(pool->Allocate(BoxValue(7), "seven", 1), ArgumentException);
  EXPECT_THAT(Listing(), ElementsAre(StartsWith("Coin, 1 / 1, ")));  // No queue of nothing.
}

TEST_F(GameObjectPoolTest, OnlyAKeyThatStaysWhollyIdleExpires) {
  const Ref<GameObject> coin = Spawn("Coin");
  const Ref<GameObject> label = Spawn("Label");
  // Moves the stopwatch off 0, since a key that falls idle at 0 does not expire.
  Step();
  pool->Recycle(coin, true);
  pool->Recycle(label, true);
  Step(9, 1);
  // Taking the label out after 9 seconds ends its idle time. Two more seconds bring the coin to
  // 11, past the limit, while the label's key survives.
  Spawn("Label");
  EXPECT_TRUE(coin);
  Step(2, 1);
  EXPECT_FALSE(coin);
  EXPECT_THAT(Listing(), ElementsAre("Label, 0 / 1"));

  // Clearing also destroys objects that are still handed out, yet does not lower the spawn count,
  // which stays at 1 for the label.
  pool->Clear();
  Step();
  EXPECT_FALSE(label);
  EXPECT_EQ(pool->spawnCount(), 1);
}

TEST_F(GameObjectPoolTest, AKeyIdleSinceTheStopwatchStartedDoesNotExpire) {
  // Only an idle time after the start counts: a key that came back at 0 stays until it is used.
  const Ref<GameObject> coin = Spawn("Coin");
  ASSERT_EQ(RealTimer::elapsedSeconds(), 0);
  pool->Recycle(coin, true);
  Step(12, 1);
  EXPECT_TRUE(coin);

  // Used again and returned at a time after 0, the same coin now expires within the 12 seconds
  // that it outlived before.
  EXPECT_EQ(Spawn("Coin"), coin);
  pool->Recycle(coin, true);
  Step(12, 1);
  EXPECT_FALSE(coin);
}

TEST_F(GameObjectPoolTest, QueuesAreListedInTheOrderOfTheirMakingAndTheLastFillsAGap) {
  const Ref<GameObject> label = Spawn("Label");
  Spawn("Coin");
  pool->SpawnEmptyGO("holder", 1, nullptr);
  EXPECT_THAT(Listing(), ElementsAre("Label, 0 / 1", "Coin, 0 / 1", "holder, 0 / 1"));

  Step();
  pool->Recycle(label, true);
  Step(12, 1);
  EXPECT_FALSE(label);
  // The last queue, holder, moves into the place that Label left at the front, so the order
  // changes without the rest shifting.
  EXPECT_THAT(Listing(), ElementsAre("holder, 0 / 1", "Coin, 0 / 1"));
}

TEST_F(GameObjectPoolTest, AsynchronousSpawnsKeepToTheirBudgetAndGiveBackWhatIsNotRead) {
  std::vector<Ref<IAsyncResourceRequest>> requests;
  for (int i = 0; i < 4; ++i) {
    requests.push_back(pool->SpawnAsync("Coin", true));
    // Each callback costs 6 ms of the step. Request 0 brings the total to 6, the disposed request
    // 1 is skipped at no cost, request 2 brings it to 12, and request 3 has to wait for the next
    // step.
    requests.back()->setCallback([](const auto&) { Clock::Step(0.006); });
  }
  requests[1]->Dispose();
  Step();
  EXPECT_EQ(pool->spawnCount(), 2);
  EXPECT_TRUE(requests[2]->isDone() && !requests[1]->isDone() && !requests[3]->isDone());
  Step();

  // Reading the asset hands the object over for good. Requests 2 and 3 were served but never read,
  // so disposing them returns their coins: two free out of three.
  EXPECT_TRUE(requests[0]->asset());
  for (const auto& request : requests) request->Dispose();
  EXPECT_THAT(Listing(), ElementsAre("Coin, 2 / 3"));
}

TEST_F(GameObjectPoolTest, ASpawnThatFindsNothingEndsWithNoneAndTheKeyCanStillExpire) {
  const Ref<GameObject> used = Spawn("Coin", 2);
  // Destroys the spare coin without telling the pool, whose queue still refers to it.
  EngineObject::DestroyImmediate(pool->poolParent()->GetChild(1)->gameObject());
  const auto missing = pool->SpawnAsync("Missing", true);
  const auto destroyed = pool->SpawnAsync("Coin", true);
  Step();
  EXPECT_TRUE(missing->isDone() && !missing->asset());
  EXPECT_TRUE(destroyed->isDone() && !destroyed->asset());

  pool->Recycle(used, true);
  // The dead coin no longer counts towards the total, which fell from 2 to 1; otherwise the key
  // could never be wholly idle and would not expire.
  EXPECT_THAT(Listing().front(), StartsWith("Coin, 1 / 1, "));
  log.Clear();
  Step(12, 1);
  EXPECT_FALSE(used);
  EXPECT_THAT(log.Failures(), IsEmpty());
}

TEST_F(GameObjectPoolTest, AScriptsOwnClearLeavesItsQueuedSpawnsToBeServedAfresh) {
  int heard = 0;
  const Ref<GameObject> before = Spawn("Coin");
  const auto request = pool->SpawnAsync("Coin", true);
  request->setCallback([&](const auto&) { ++heard; });
  // Clearing removes the queue but not the waiting request, which the next step serves from a
  // newly made queue. The count reaches 2 because the cleared object is still counted.
  pool->Clear();
  Step();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(request->isDone());
  const auto served = Cast<GameObject>(request->asset());
  EXPECT_TRUE(served && served->activeSelf());
  EXPECT_FALSE(before);
  EXPECT_EQ(pool->spawnCount(), 2);
  EXPECT_THAT(Listing(), ElementsAre("Coin, 0 / 1"));
}

TEST_F(GameObjectPoolTest, SpawnsQueuedBeforeAResetAreDroppedWithIt) {
  int heard = 0;
  const auto request = pool->SpawnAsync("Coin", true);
  request->setCallback([&](const auto&) { ++heard; });
  // What a host reset does to the pool, and then the new scripts.
  pool->DropQueuedSpawns();
  pool->Clear();
  GlobalScheduler::ClearAll();
  Step();
  // Starting the pool again must not revive the request. It stays undone and its callback silent,
  // unlike after a clear alone.
  pool->Initialize(1, 10, 10);
  Step(2);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(request->isDone());
  EXPECT_TRUE(Cast<AsyncPoolInstantiateRequest>(request)->disposed());
  EXPECT_EQ(pool->spawnCount(), 0);
  EXPECT_THAT(Listing(), IsEmpty());
}

TEST_F(GameObjectPoolTest, ThePanelsDrawALabelALineInAGuiPassOnly) {
  const Ref<GameObject> coin = Spawn("Coin");
  std::vector<std::string> lines = Listing();
  ResourceFacade::InspectorGUI([&](std::string_view line) { lines.emplace_back(line); });
  ASSERT_EQ(lines.size(), 2);

  Gui::Start();
  GameObject::Create()->AddComponent<DebugPanels>();
  Step();
  std::vector<std::string> drawn;
  for (const Gui::Shown& shown : Gui::shownControls()) drawn.push_back(shown.text);
  // One label per line, pool first and resources second, matches the order of the calls in OnGUI.
  EXPECT_EQ(drawn, lines);
  EXPECT_THAT(log.Failures(), IsEmpty());
  EXPECT_THROW(GameObjectPool2::InspectorGUI(), InvalidOperationException);
}

}  // namespace
}  // namespace kr
