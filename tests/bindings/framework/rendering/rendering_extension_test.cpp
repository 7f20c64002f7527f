/*
 * Runs script methods against the rendering classes. The fade test first gives the active pipeline
 * an overlay feature with its own material.
 */
#include "bindings/support/script_test.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "rendering/overlay/overlay_background_renderer_feature.h"

namespace kr {

namespace {

using RenderingExtensionScripts = ScriptTest;

TEST_F(RenderingExtensionScripts, TheMistsRecordAndCoordinatesCrossIntact) {
  Run("RenderingExtensionTests.Mist");
}

TEST_F(RenderingExtensionScripts, AFadeCallsBack) {
  const auto feature = New<OverlayBackgroundRendererFeature>();
  feature->setOverrideMaterial(New<Material>());
  // The script is handed no reference to the feature, so it must be on the default renderer before
  // Run.
  QualitySettings::activePipeline()->defaultRenderer()->AddFeature(feature);
  Run("RenderingExtensionTests.Fade");
}

TEST_F(RenderingExtensionScripts, SettingsStayWithTheirAssetUntilSynchronised) {
  Run("RenderingExtensionTests.Quality");
}

}  // namespace

}  // namespace kr
