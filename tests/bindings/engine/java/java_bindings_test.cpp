/*
 * Runs the checks of the Java bindings, one JavaTests method for each listed name. The same string
 * also names the test case, so it may hold only letters, digits and underscores.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

class JavaBindingsTest : public ScriptTest, public testing::WithParamInterface<const char*> {};

TEST_P(JavaBindingsTest, Passes) {
  Run(std::string("JavaTests.") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, JavaBindingsTest,
    testing::Values("EachKindOfArrayIsCopiedBothWays", "CallsTakeAnyArguments",
                    "MisuseIsLoggedAndGivesZero", "RunnablesCallBack", "TheRawInterfaceCallsJava",
                    "RawQueriesReadStringsIntegersAndArrays", "BothRuntimesHandleTheirNulls",
                    "UtilitiesFindBySignatureAndConvertBack", "ProxiesAnswerJavasOwnCalls"),
    [](const auto& test) { return test.param; });

}  // namespace
}  // namespace kr
