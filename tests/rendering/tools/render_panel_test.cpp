/*
 * Drives the render quality panel through simulated clicks and checks what reaches the pipeline
 * assets, volume effects, shader keywords and the drawn frame. A test sets up its scene, calls
 * Open, then finds controls by the start of their text, so a reworded label makes the lookup throw
 * before any check is reached. Levels, pipelines and keywords are reached through static calls and
 * are not owned by the fixture. The controls come from frames already drawn, so a change made by
 * script needs a Step before the panel shows it.
 */
#include "base/arithmetic.h"
#include "panel_test.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/rendering/volumes/volume.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/ui/canvas/canvas_scaler.h"
#include "rendering/features/z_prepass_renderer_feature.h"
#include "rendering/panel/render_timing.h"
#include "rendering/quality/render_quality_setting.h"
#include "rendering/quality/render_state_register_center.h"

namespace kr {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class RenderPanelTest : public PanelTest {
 protected:
  RenderPanelTest() { Screen::SetResolution(450, 800); }

  // This toggles, so a second toggle hides the panel again, which the water test relies on.
  static void Open() {
    RenderQualitySetting::ToggleRenderQualityGM();
    Step(3);
    Click("GM");
  }

  // The index counts the sliders shown at that moment, so it depends on which sections are open.
  // With an area 200 wide that starts at x 20, a fraction of 0.5 clicks at x 120.
  static void SlideTo(int slider, float fraction) {
    const Rect area = Controls("<slider>").at(slider).area;
    ClickAt({area.x + area.width * fraction, area.center().y});
  }
};

TEST_F(RenderPanelTest, ShowsOverTheGameAndSwitchesTheLevelAndThatLevelsFeatures) {
  const auto feature = New<ZPrepassRendererFeature>();
  feature->setName("Prepass");
  QualitySettings::GetPipelineAt(0)->defaultRenderer()->AddFeature(feature);
  Open();
  const Rect button = Controls("High").at(0).area;
  // Two pixels inside the corner, the sample should miss the button's text.
  EXPECT_GT(Texel(nullptr, ToInt(button.x + 2), ToInt(button.y + 2)).b, 0.2f);

  Click("High");
  EXPECT_EQ(RenderQualitySetting::currentLevel(), EnQualityLevel::Low);
  // The feature sits in pipeline 0, so finding it here shows that the list belongs to the level
  // just chosen.
  Click("renderer features");
  Click("Prepass");
  EXPECT_FALSE(feature->isActive());
  EXPECT_THAT(Controls("×"), SizeIs(1));
}

TEST_F(RenderPanelTest, TheFeatureListFollowsALevelThatAScriptSwitchesTo) {
  const auto feature = New<ZPrepassRendererFeature>();
  feature->setName("Prepass");
  QualitySettings::GetPipelineAt(1)->defaultRenderer()->AddFeature(feature);
  Open();
  Click("renderer features");
  EXPECT_THAT(Controls("Prepass"), IsEmpty());

  RenderQualitySetting::SwitchQualityLevel(EnQualityLevel::MediumLow, true);
  // The panel has to be drawn again before Click can find the entry of pipeline 1.
  Step(2);
  Click("Prepass");
  EXPECT_FALSE(feature->isActive());
}

TEST_F(RenderPanelTest, RenderScaleChangesOnlyWhenConfirmedAndCanBeReset) {
  QualitySettings::SetPipelineAt(1, nullptr);
  // Taken after slot 1 is emptied, so the checks watch the asset that is in force from then on.
  const Ref<PipelineAsset> asset = QualitySettings::pipeline();
  Open();
  Click("rendering scale");
  SlideTo(1, 0.5f);
  SlideTo(0, 0.9f);
  SlideTo(2, 0.5f);
  // The moved sliders must leave the asset alone until the confirm button is clicked.
  EXPECT_EQ(asset->renderScale, 1);

  Click("确认");
  EXPECT_NEAR(asset->renderScale, 0.5f, 0.02f);
  EXPECT_NEAR(asset->maxRenderResolution, 241, 3);
  EXPECT_EQ(asset->minRenderResolution, asset->maxRenderResolution);
  Click("重置");
  EXPECT_EQ(asset->renderScale, 1);
  EXPECT_EQ(asset->minRenderResolution, 1);
}

TEST_F(RenderPanelTest, EffectsAreListedOnlyWhilePostProcessingIsRequired) {
  const auto volume = GameObject::Create()->AddComponent<Volume>();
  Open();  // Without a profile.
  // The panel was opened while this was still null, so drawing it must cope with a volume that has
  // no profile.
  volume->sharedProfile = New<VolumeProfile>();
  const auto tiltShift = volume->sharedProfile->Add<TiltShift>();
  Click("post processes");
  EXPECT_THAT(Controls("TiltShift"), IsEmpty());

  // Until now the volume had an effect but was not registered, which is why the list was empty.
  RenderStateRegisterCenter::Get().postProcess->Register(volume);
  Step(3);
  Click("scissor");
  EXPECT_EQ(tiltShift->debugMode, 2);
  EXPECT_TRUE(tiltShift->overridesDebugMode);
  Click("TiltShift");
  EXPECT_FALSE(tiltShift->active);
}

TEST_F(RenderPanelTest, ItsEffectAndTiltShiftControlsChangeTheFrame) {
  camera->gameObject()->AddComponent<PerCameraData>();
  // The red quad covers x from -4 to 0 and the green one from 0 to 4, so the split lies in the
  // middle of the screen.
  AddQuad(Solid(Color::red()), {-2, 0}, {4, 8});
  AddQuad(Solid(Color::green()), {2, 0}, {4, 8});
  const auto volume = GameObject::Create()->AddComponent<Volume>();
  volume->sharedProfile = New<VolumeProfile>();
  const auto tiltShift = volume->sharedProfile->Add<TiltShift>();
  tiltShift->radius = 8;
  const auto vignette = volume->sharedProfile->Add<Vignette>();
  vignette->intensity = 1;
  // Round about the bottom right corner, it spares the point near the split, half a width away,
  // and darkens the far corner.
  vignette->smoothness = 0.01f;
  vignette->center = {1, 0};
  RenderStateRegisterCenter::Get().postProcess->Register(volume);
  Open();
  Click("post processes");
  // Just left of the split, near the bottom, and near the picture's bottom corner.
  const auto nearSplit = [] { return Texel(nullptr, Screen::width() / 2 - 2, 20); };
  const auto corner = [] { return Texel(nullptr, 2, 2); };
  // Green can reach this red point, two pixels left of the split, only through the blur.
  EXPECT_GT(nearSplit().g, 0.1f);
  EXPECT_THAT(corner(), LooksLike(Color::black()));

  Click("TiltShift");
  EXPECT_THAT(nearSplit(), LooksLike(Color::red()));
  Click("Vignette");
  EXPECT_THAT(corner(), LooksLike(Color::red()));

  Click("TiltShift");
  // The slider has to reach the effect being drawn: at 0.99 the point stays sharp, at 0.5 it is
  // blurred again.
  SlideTo(0, 0.99f);
  EXPECT_THAT(nearSplit(), LooksLike(Color::red()));
  SlideTo(0, 0.5f);
  EXPECT_GT(nearSplit().g, 0.1f);
  Click("Vignette");
}

TEST_F(RenderPanelTest, HidingItBringsTheWaterFeaturesBack) {
  Open();
  Click("water performance");
  Click("关闭白沫");
  EXPECT_TRUE(Shader::IsKeywordEnabled("_PERFORMANCE_FOAM_OFF"));
  // The button's label now offers to turn the foam on, so the old text would no longer find it.
  EXPECT_THAT(Controls("开启白沫"), SizeIs(1));
  RenderQualitySetting::ToggleRenderQualityGM();
  EXPECT_FALSE(Shader::IsKeywordEnabled("_PERFORMANCE_FOAM_OFF"));
}

TEST_F(RenderPanelTest, TimesTheDevice) {
  if (!RenderTiming::isSupported()) GTEST_SKIP() << "The device has no clock.";
  Open();
  Click("RenderTiming");
  // The time need not be there after the first frame, so frames are drawn until it is above 0.
  EXPECT_TRUE(StepUntil([] { return RenderTiming::deltaTime() > 0; }));
  EXPECT_THAT(Controls("gpu "), SizeIs(1));
}

TEST_F(RenderPanelTest, TheInspectorNeedsACanvasScalerAndShowsFields) {
  // Replaces the narrower screen that the constructor set.
  Screen::SetResolution(900, 800);
  camera->setName("Eye");
  Open();
  Click("Hierarchy");
  EXPECT_THAT(Controls("Eye"), IsEmpty());

  GameObject::Create("Screen")->AddComponent<CanvasScaler>();
  // The same click listed nothing before a CanvasScaler existed.
  Click("Hierarchy");
  Click("Eye");
  EXPECT_THAT(Controls("localPosition: (0, 0, -10)"), SizeIs(1));
}

}  // namespace
}  // namespace kr
