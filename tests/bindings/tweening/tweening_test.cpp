/*
 * Runs the C# tweening tests, one static method of TweeningTests for each test here, with no
 * arguments. The assertions are in the scripts. The fixture is ScriptTest under another name, as a
 * fresh engine and script domain are all the setup there is.
 */
#include "bindings/support/script_test.h"

namespace kr {

namespace {

using TweeningBindingTest = ScriptTest;

TEST_F(TweeningBindingTest, TypedTweensAnimateScriptValues) {
  Run("TweeningTests.TypedTweensAnimateScriptValues");
}

TEST_F(TweeningBindingTest, AStartedTweenHearsItsScript) {
  Run("TweeningTests.AStartedTweenHearsItsScript");
}

TEST_F(TweeningBindingTest, SequencesCallBackInOrder) {
  Run("TweeningTests.SequencesCallBackInOrder");
}

TEST_F(TweeningBindingTest, PathsMoveATransform) {
  Run("TweeningTests.PathsMoveATransform");
}

TEST_F(TweeningBindingTest, OptionsAndValuesAreChanged) {
  Run("TweeningTests.OptionsAndValuesAreChanged");
}

TEST_F(TweeningBindingTest, CommandsReachTweensByTargetOrId) {
  Run("TweeningTests.CommandsReachTweensByTargetOrId");
}

// Failures that the misuse logs have to be taken by the script through `Check`, since those left
// in the log when the method returns fail the test.
TEST_F(TweeningBindingTest, MisuseIsLoggedAndHarmless) {
  Run("TweeningTests.MisuseIsLoggedAndHarmless");
}

TEST_F(TweeningBindingTest, PluginsCanBeDrivenByHand) {
  Run("TweeningTests.PluginsCanBeDrivenByHand");
}

TEST_F(TweeningBindingTest, ShortcutsAnimateRendering) {
  Run("TweeningTests.ShortcutsAnimateRendering");
}

TEST_F(TweeningBindingTest, EveryKindOfPluginTakesItsValues) {
  Run("TweeningTests.EveryKindOfPluginTakesItsValues");
}

TEST_F(TweeningBindingTest, OptionsAreCopiesUntilGivenBack) {
  Run("TweeningTests.OptionsAreCopiesUntilGivenBack");
}

TEST_F(TweeningBindingTest, TheLibrarysHelpersAnswerScripts) {
  Run("TweeningTests.TheLibrarysHelpersAnswerScripts");
}

}  // namespace

}  // namespace kr
