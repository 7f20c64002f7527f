#include "bindings/support/script_test.h"
#include "bridge/delegate_manager.h"
#include "bridge/mono_env.h"
#include "framework/components/lifecycle/ui_update_event_listener.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"

namespace kr {
namespace {

class LifecycleBindingsTest : public ScriptTest, public testing::WithParamInterface<const char*> {};

TEST_P(LifecycleBindingsTest, Passes) {
  Run(std::string("LifecycleTests.") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, LifecycleBindingsTest,
                         testing::Values("TheRelayCallsTheScriptsInEveryFrame",
                                         "ClearAllQuitsTheScriptsOnceAndForgetsTheRelay",
                                         "NativeMessagesArriveAsNameAndContent",
                                         "ObjectRelaysCallBackWithTheirObject",
                                         "EventsReachTheNearestObjectThatHandlesThem"),
                         [](const auto& test) { return test.param; });

using LifecycleTimeTest = ScriptTest;

TEST_F(LifecycleTimeTest, TheTimeRecordIsTheEnginesTimeInEveryCallback) {
  // A level loaded after the start, so that the time since it is not the time.
  SceneManager::Register("Level", [] {});
  Step(3);
  SceneManager::LoadScene("Level");
  Run("LifecycleTests.TheTimeRecordIsTheEnginesTimeInEveryCallback");
}

using LifecycleScriptsTest = ScriptTest;

// A destroyed ticker is never updated anyway: what shows that it emptied its event is that the
// bridge can let go of the script's action.
TEST_F(LifecycleScriptsTest, ADestroyedTickerLetsGoOfTheScriptsAction) {
  const auto ticker =
      Cast<UIUpdateEventListener>(Run("LifecycleTests.TickOn", GameObject::Create()));
  ASSERT_TRUE(ticker);
  const int held = KR_MonoEnv::delegateManager().size();
  EngineObject::DestroyImmediate(ticker);
  KR_MonoEnv::Tick();
  EXPECT_EQ(KR_MonoEnv::delegateManager().size(), held - 1);
}

}  // namespace
}  // namespace kr
