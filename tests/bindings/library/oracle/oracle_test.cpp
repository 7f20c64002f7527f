/*
 * Runs each listed script method as a test of its own through one parameterised body.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

class Oracle : public ScriptTest, public testing::WithParamInterface<const char*> {};

TEST_P(Oracle, Agrees) {
  Run(GetParam());
}

// A test name cannot hold a dot, so CollectionTests.Lists is shown as Lists. Each entry therefore
// needs a dot and an ending that no other entry has.
INSTANTIATE_TEST_SUITE_P(Library, Oracle,
                         testing::Values("CollectionTests.Lists",
                                         "CollectionTests.ListSearchesAndCopies",
                                         "CollectionTests.Dictionaries", "CollectionTests.Sets",
                                         "CollectionTests.Tables", "ValueTests.Spans",
                                         "ValueTests.Dates", "ValueTests.DateTexts",
                                         "ValueTests.Uris", "ValueTests.Builders",
                                         "ValueTests.Optionals"),
                         [](const auto& each) { return std::strchr(each.param, '.') + 1; });

}  // namespace
}  // namespace kr
