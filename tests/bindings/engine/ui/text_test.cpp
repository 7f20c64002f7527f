/*
 * Runs the script checks for fonts and text generators in one call.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using TextBindingTest = ScriptTest;

TEST_F(TextBindingTest, FontsAndGeneratorsAnswerFromScripts) {
  Run("TextTests.FontsAndGeneratorsAnswerFromScripts");
}

}  // namespace
}  // namespace kr
