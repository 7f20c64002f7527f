/*
 * Checks from scripts that resource packs hold engine objects and share their arrays, with one
 * ResourcePackTests method for each case.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using ResourcePackScripts = ScriptTest;

TEST_F(ResourcePackScripts, APackHoldsItsMaterialAndMeshAsEngineObjects) {
  Run("ResourcePackTests.APackHoldsItsMaterialAndMeshAsEngineObjects");
}

TEST_F(ResourcePackScripts, TheirArraysAreSharedWithTheScripts) {
  Run("ResourcePackTests.TheirArraysAreSharedWithTheScripts");
}

}  // namespace
}  // namespace kr
