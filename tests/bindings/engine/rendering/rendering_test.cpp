/*
 * Takes rendering from scripts through whole operations: drawing a mesh, culling and drawing
 * through the context, copying a camera's picture, and reading back what was computed into a
 * buffer. Each case makes a single call into RenderingTests and passes it no arguments, so
 * whatever a scene needs is set up by the script method itself.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using RenderingBindingTest = ScriptTest;

TEST_F(RenderingBindingTest, DrawsAMeshWithAMaterial) {
  Run("RenderingTests.DrawsAMeshWithAMaterial");
}

TEST_F(RenderingBindingTest, CamerasMaterialsMeshesAndTexturesOfferTheirFullSurface) {
  Run("RenderingTests.CamerasMaterialsMeshesAndTexturesOfferTheirFullSurface");
}

TEST_F(RenderingBindingTest, AListenerCullsAndDrawsThroughTheContext) {
  Run("RenderingTests.AListenerCullsAndDrawsThroughTheContext");
}

TEST_F(RenderingBindingTest, RenderTypesPickTheStateBlocksThatTheContextDrawsWith) {
  Run("RenderingTests.RenderTypesPickTheStateBlocksThatTheContextDrawsWith");
}

TEST_F(RenderingBindingTest, ACaptureActionCopiesTheCamerasPicture) {
  Run("RenderingTests.ACaptureActionCopiesTheCamerasPicture");
}

TEST_F(RenderingBindingTest, ComputesIntoABufferAndReadsItBack) {
  Run("RenderingTests.ComputesIntoABufferAndReadsItBack");
}

TEST_F(RenderingBindingTest, ProbesAnnounceThemselvesAndBlendTheirLight) {
  Run("RenderingTests.ProbesAnnounceThemselvesAndBlendTheirLight");
}

}  // namespace
}  // namespace kr
