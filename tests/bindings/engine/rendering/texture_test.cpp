/*
 * Checks textures, sprites, atlases and render textures from scripts, each case through the
 * TextureTests method of the same name, without arguments or expectations here.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using TextureBindingTest = ScriptTest;

TEST_F(TextureBindingTest, LevelsPackingAndReadabilityCrossAsTheyAre) {
  Run("TextureTests.LevelsPackingAndReadabilityCrossAsTheyAre");
}

TEST_F(TextureBindingTest, SpritesAndAtlasesFillWhatTheyAreGiven) {
  Run("TextureTests.SpritesAndAtlasesFillWhatTheyAreGiven");
}

TEST_F(TextureBindingTest, RenderTextureSettingsTravelInTheDescriptor) {
  Run("TextureTests.RenderTextureSettingsTravelInTheDescriptor");
}

}  // namespace
}  // namespace kr
