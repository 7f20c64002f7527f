#include "bindings/support/script_test.h"
#include "bindings/wrap/toys.h"

namespace kr {
namespace {

class Wrapped : public ScriptTest, public testing::WithParamInterface<const char*> {
 protected:
  Wrapped() : ScriptTest("ToyInterface") {}
};

TEST_P(Wrapped, CrossesBothWays) {
  Run(std::string("WrapTests.") + GetParam());
}

// Internal calls outlive a domain, so the FirstUse cases mean something only in a process of their
// own, which is how ctest runs them.
INSTANTIATE_TEST_SUITE_P(Each, Wrapped,
                         testing::Values("Members", "Identity", "Structs", "Variables",
                                         "Collections", "Interfaces", "Delegates", "EveryWidth",
                                         "Views", "EndlessCallbacks", "Threads", "FirstUseOfAnEnum",
                                         "FirstUseThroughAProxy", "FirstUseByReflection",
                                         "FirstUseOnAnotherThread", "UnderCollection"),
                         [](const auto& each) { return each.param; });

TEST_F(Wrapped, AReloadRegistersEverythingAgainAndSilencesOldCallbacks) {
  const auto toy = Cast<toys::Toy>(Run("WrapTests.WithAHandler"));
  const auto play = [&] { return toy->played(toy, {}, "", true); };
  EXPECT_EQ(play(), 7);

  Reload();
  EXPECT_EQ(play(), 0);
  Run("WrapTests.Members");
  Run("WrapTests.Delegates");
}

TEST_F(Wrapped, ACallThatWaitsForTheMainThreadDoesNotOutliveItsDomain) {
  Run("WrapTests.LeaveACallWaiting");
  Reload();
  Step();
  EXPECT_EQ(log.Failures(), std::vector<std::string>());
}

}  // namespace
}  // namespace kr
