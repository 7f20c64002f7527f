/*
 * Runs script tests of text fields, vertices, assets and particles, with keyboard input injected
 * for the first.
 */
#include "bindings/support/script_test.h"
#include "platform/engine/input/input_injector.h"

namespace kr {
namespace {

using TextMeshScripts = ScriptTest;

TEST_F(TextMeshScripts, TypedTextPassesThroughAValidator) {
  Run("TextMeshTests.FocusAField");
  // The input is played over the steps below; checking before the injector is idle could miss
  // letters or the Enter.
  InputInjector::TypeText("a1b");
  InputInjector::TapKey(KeyCode::Enter);
  while (!InputInjector::isIdle()) Step();
  Run("TextMeshTests.CheckWhatWasTyped");
}

TEST_F(TextMeshScripts, AScriptMovesVerticesBeforeTheyAreDrawn) {
  Run("TextMeshTests.MoveVertices");
}

TEST_F(TextMeshScripts, AssetsAreRequestedQueriedAndCopiedFrom) {
  Run("TextMeshTests.UseAssets");
}

TEST_F(TextMeshScripts, AParticleGraphicPlaysItsSystems) {
  Run("TextMeshTests.PlayParticles");
}

}  // namespace

}  // namespace kr
