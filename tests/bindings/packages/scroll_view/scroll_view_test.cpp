/*
 * Runs each listed method of the script class ScrollViewTests as a test of its own.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

class ScrollViewScripts : public ScriptTest, public testing::WithParamInterface<const char*> {};

TEST_P(ScrollViewScripts, Holds) {
  Run(std::string("ScrollViewTests.") + GetParam());
}

// The method's name also becomes the test's suffix, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, ScrollViewScripts,
                         testing::Values("ALongListKeepsAScreenful",
                                         "AListSnapsToTheNearestItemOnce",
                                         "ANullItemStopsTheFilling", "AGridAsksOnlyForVisibleCells",
                                         "AStaggeredViewDealsToTheShortestLane"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace kr
