/*
 * Runs the start-up checks, one StartUpTests method for each listed name. A new script method is
 * not picked up by itself: its name has to be added to the list, where it also becomes the name of
 * the case.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

class StartUpBindingsTest : public ScriptTest, public testing::WithParamInterface<const char*> {};

TEST_P(StartUpBindingsTest, Passes) {
  Run(std::string("StartUpTests.") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, StartUpBindingsTest,
                         testing::Values("TheLaunchContextStartsEmptyAndKeepsWhatItIsGiven",
                                         "TheMemoryStoreAnswersForEachKey",
                                         "TheFacadeHandsOnHostValues",
                                         "TheOutOfPackageListCanBeReplaced",
                                         "TheAndroidSideHearsTheScripts"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace kr
