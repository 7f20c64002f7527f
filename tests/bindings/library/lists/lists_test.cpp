/*
 * Runs script checks on lists, each named by a test parameter, and offers the scripts one host
 * delegate that is registered before they run.
 */
#include "bindings/support/script_test.h"
#include "bindings/wrap/marshal.h"
#include "bridge/mono_dll.h"

namespace kr {
namespace {

using TextTest = Func<String, bool>;

ScriptPtr HostTextTest() {
  // Holds for one text, a, so a script can tell a match from a miss.
  return Marshal<TextTest>::Out(TextTest([](const String& text) { return text == "a"; }));
}

class ListScripts : public ScriptTest, public testing::WithParamInterface<const char*> {
 protected:
  ListScripts() { KR_MonoDLL::AddMonoInternalCall("ListTests::HostTextTest", &HostTextTest); }
};

TEST_P(ListScripts, Hold) {
  Run(std::string("ListTests.") + GetParam());
}

// Each parameter is also the test's name, so it must be unique and hold no spaces or dots.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListScripts,
    testing::Values("EngineObjectsThatAreDestroyedReadAsNull", "ElementsOfAnotherClassArriveAsNull",
                    "BoxedRecordsCrossAsNewCopies", "ResultsAreNewListsAndMissesAreZero",
                    "BadIndexesAndCapacitiesChangeNothing",
                    "AMistypedOrMissingDelegateArrivesAsNull", "ScriptCallbacksRunInsideTheCall",
                    "SortingSurvivesAnyComparison"),
    [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace kr
