#include "bindings/support/script_test.h"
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

}  // namespace
}  // namespace kr
