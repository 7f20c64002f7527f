#include "bindings/support/script_test.h"

namespace kr {
namespace {

using UtilityScripts = ScriptTest;

TEST_F(UtilityScripts, TextAndNumbersParseAsTheScriptsExpect) {
  Run("UtilityTests.Parsing");
}

TEST_F(UtilityScripts, ByteArraysAreWrittenInPlace) {
  Run("UtilityTests.Bytes");
}

TEST_F(UtilityScripts, SceneObjectsAreFoundMovedAndTestedForNull) {
  Run("UtilityTests.EngineObjects");
}

TEST_F(UtilityScripts, DrawingRefusesBadMeshesAndLeavesItsArgumentsAlone) {
  Run("UtilityTests.Drawing");
}

TEST_F(UtilityScripts, LineDataGrowsTheListThatTheScriptHolds) {
  Run("UtilityTests.LineData");
}

TEST_F(UtilityScripts, AWebViewKeepsTheAddressUntilItIsDisposed) {
  Run("UtilityTests.WebView");
}

}  // namespace
}  // namespace kr
