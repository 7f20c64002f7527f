/*
 * Checks arithmetic, records, curves and gradients as scripts use them. Each case runs the
 * MathTests method of its own name; the string is what counts, so a method renamed in the script
 * must be renamed here.
 */
#include "bindings/support/script_test.h"

namespace kr {

namespace {

using MathBindingTest = ScriptTest;

TEST_F(MathBindingTest, ScriptArithmeticAgreesWithTheHost) {
  Run("MathTests.ScriptArithmeticAgreesWithTheHost");
}

TEST_F(MathBindingTest, RecordMembersDoTheirMaths) {
  Run("MathTests.RecordMembersDoTheirMaths");
}

TEST_F(MathBindingTest, ValuesKeepTheirLayoutAcrossCalls) {
  Run("MathTests.ValuesKeepTheirLayoutAcrossCalls");
}

TEST_F(MathBindingTest, CurvesAndGradientsTakeScriptKeys) {
  Run("MathTests.CurvesAndGradientsTakeScriptKeys");
}

TEST_F(MathBindingTest, GradientsCompareByKeysAndOffsetsMoveEdges) {
  Run("MathTests.GradientsCompareByKeysAndOffsetsMoveEdges");
}

}  // namespace

}  // namespace kr
