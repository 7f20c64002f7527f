#include "bindings/support/script_test.h"

namespace kr {
namespace {

class Wrapped : public ScriptTest, public testing::WithParamInterface<const char*> {
 protected:
  Wrapped() : ScriptTest("ToyInterface") {}
};

TEST_P(Wrapped, CrossesBothWays) {
  Run(std::string("WrapTests.") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Each, Wrapped,
                         testing::Values("Members", "Identity", "Structs", "Variables",
                                         "Collections", "Interfaces", "Delegates"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace kr
