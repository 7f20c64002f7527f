/*
 * Checks meshes, renderers and related settings from scripts, up to the force fields that act on
 * particles. Each case runs the MeshTests method of the same name and adds no expectation here.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using MeshBindingTest = ScriptTest;

TEST_F(MeshBindingTest, MeshesTakeRangesBaseVerticesBuffersAndShapes) {
  Run("MeshTests.MeshesTakeRangesBaseVerticesBuffersAndShapes");
}

TEST_F(MeshBindingTest, RenderersAndSkinsOfferTheirSettings) {
  Run("MeshTests.RenderersAndSkinsOfferTheirSettings");
}

TEST_F(MeshBindingTest, BandsSpritesAndGridsFollowTheirSettings) {
  Run("MeshTests.BandsSpritesAndGridsFollowTheirSettings");
}

TEST_F(MeshBindingTest, ForceFieldsReachParticlesThroughTheirModule) {
  Run("MeshTests.ForceFieldsReachParticlesThroughTheirModule");
}

}  // namespace
}  // namespace kr
