/*
 * Runs script checks of the utility classes and lends them one host function that lists the meshes
 * queued for drawing. The fixture registers that function before a test runs, because the scripts
 * reach it by name as an internal call.
 */
#include "base/service.h"
#include "bindings/support/script_test.h"
#include "bindings/wrap/marshal.h"
#include "bridge/mono_dll.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

/// The meshes that will be drawn this frame without a scene object, as a camera that looks
/// everywhere finds them.
ScriptPtr QueuedMeshes() {
  const Ref<GameObject> eye = GameObject::Create("eye");
  CullingParameters parameters = CullingParameters::For(eye->AddComponent<Camera>());
  // With no planes to test against, nothing is cut away for its position.
  parameters.setCullingPlaneCount(0);
  // Every bit is set, so no layer is masked out.
  parameters.cullingMask = -1;
  Culling& culling = Service<Culling>();
  std::vector<Ref<Mesh>> meshes;
  for (const DrawItem& item : culling.Find(culling.Cull(parameters))->draws.items()) {
    meshes.push_back(item.mesh);
  }
  // The camera was made for this call alone. Destroying it at once keeps it out of what the
  // scripts find later.
  EngineObject::DestroyImmediate(eye);
  return Marshal<std::vector<Ref<Mesh>>>::Out(meshes);
}

class UtilityScripts : public ScriptTest {
 protected:
  UtilityScripts() { KR_MonoDLL::AddMonoInternalCall("UtilityTests::QueuedMeshes", &QueuedMeshes); }
};

TEST_F(UtilityScripts, TextAndNumbersParseAsTheScriptsExpect) {
  Run("UtilityTests.Parsing");
}

TEST_F(UtilityScripts, ByteArraysAreWrittenInPlace) {
  Run("UtilityTests.Bytes");
}

TEST_F(UtilityScripts, SceneObjectsAreFoundMovedAndTestedForNull) {
  Run("UtilityTests.EngineObjects");
}

TEST_F(UtilityScripts, DrawingPicksItsPartsAndOutlinesAClosedCircle) {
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
