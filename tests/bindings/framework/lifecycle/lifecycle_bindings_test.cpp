#include "bindings/support/script_test.h"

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

}  // namespace
}  // namespace kr
