#include "feature_test.h"
#include "platform/engine/rendering/passes/copy_depth_pass.h"
#include "platform/engine/services/screen.h"
#include "rendering/distortion/screen_space_distortion.h"
#include "rendering/features/cloud_renderer_feature.h"
#include "rendering/features/screen_space_projector_feature.h"
#include "rendering/features/update_keywords_renderer_feature.h"
#include "rendering/features/z_prepass_renderer_feature.h"
#include "rendering/objects/scriptable_renderer_extensions.h"
#include "rendering/water/water_renderer_feature.h"
#include "support/allocation_meter.h"

namespace kr {

namespace {

using FeaturesTest = FeatureTest;

TEST_F(FeaturesTest, ARenderingLayerFiltersADraw) {
  const auto feature = AddFeature<CustomRenderObjectsFeature>([](auto& added) {
    added.settings->filterSettings->layerMask = -1;
    added.settings->filterSettings->renderingLayerMask = 4;
    added.settings->overrideMaterial = Solid(Color::green());
  });
  AddQuad(Solid(Color::red()), {-2, 0, 0});
  AddQuad(Solid(Color::red()), {2, 0, 0})->renderingLayerMask = 5;
  feature->settings->cameraType = CameraType::Preview;
  Step();
  EXPECT_THAT(At(2, 0), LooksLike(Color::red()));

  feature->settings->cameraType = CameraType::Game;
  Step();
  EXPECT_THAT(At(-2, 0), LooksLike(Color::red()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::green()));
}

TEST_F(FeaturesTest, FeaturesByNameAreIndexedOnceAndTheIndexFollowsTheirListAndNames) {
  using Lookup = ScriptableRendererExtensions;
  PipelineRenderer& renderer = *Pipeline().defaultRenderer();
  const auto named = [](const char* name) {
    const auto feature = New<CustomRenderObjectsFeature>();
    feature->setName(name);
    return feature;
  };
  const auto first = named("x");
  const auto later = named("x");
  for (const auto& feature : {first, later, named("y")}) renderer.AddFeature(feature);
  renderer.features()->Add(nullptr);
  const int hole = renderer.features()->count() - 1;
  const String x = "x";
  EXPECT_EQ(Lookup::GetRendererFeatureByName(renderer, x), later);
  EXPECT_EQ(Lookup::GetRendererFeature<CustomRenderObjectsFeature>(renderer), first);

  // Asked again, with nothing changed, it neither builds the index again nor allocates.
  const auto byName = Lookup::GetRendererFeaturesDictionary(renderer);
  const AllocationMeter meter;
  bool found = true;
  for (int i = 0; i < 3; ++i) found &= Lookup::GetRendererFeatureByName(renderer, x) == later;
  const std::size_t allocations = meter.allocations();
  EXPECT_TRUE(found);
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(Lookup::GetRendererFeaturesDictionary(renderer), byName);

  // Each change after the first lookup shows in the next one.
  const auto added = named("x");
  const auto replacement = named("x");
  const auto swapped = named("x");
  const struct {
    const char* change;
    std::function<void()> make;
    Ref<RendererFeature> x;  // What "x" then finds.
  } changes[] = {
      {"the later renamed", [&] { later->setName("z"); }, first},
      {"one of that name added", [&] { renderer.AddFeature(added); }, added},
      {"that one removed", [&] { renderer.features()->Remove(added); }, first},
      {"the first destroyed", [&] { EngineObject::DestroyImmediate(first, true); }, nullptr},
      {"the null replaced", [&] { renderer.features()->Set(hole, replacement); }, replacement},
      {"that one replaced", [&] { renderer.features()->Set(hole, swapped); }, swapped},
  };
  for (const auto& each : changes) {
    each.make();
    EXPECT_EQ(Lookup::GetRendererFeatureByName(renderer, x), each.x) << each.change;
  }
  EXPECT_EQ(Lookup::GetRendererFeatureByName(renderer, "z"), later);
}

TEST_F(FeaturesTest, WaterLandsInItsSmallTextureUnderItsKeywords) {
  Screen::SetResolution(101, 103);
  AddFeature<WaterRendererFeature>([](auto& water) {
    water.settings->layerMask = -1;
    water.settings->passNames = Array<String>::Of({"Water"});
  });
  AddQuad(Custom(R"(@keywords _SMALL_WATER_RT _RESOLVE_DEPTH_FOR_SMALL_RT _DEPTH_TEXTURE_OFF
@pass Water
@fragment
void main() {
  kr_Output = vec4(0.0, 0.0, 1.0, 1.0);
#if defined(_SMALL_WATER_RT) && defined(_RESOLVE_DEPTH_FOR_SMALL_RT) && defined(_DEPTH_TEXTURE_OFF)
  kr_Output.g = 1.0;
#endif
})"),
          {2, 2, 0});
  ShowGlobal("_WaterColorTexture");
  Step();
  EXPECT_THAT(At(2, 2), LooksLike(Color::cyan()));
  EXPECT_THAT(At(2, -2), LooksLike(Color::black()));
  EXPECT_EQ(Global("_WaterColorTexture")->width(), 50);
  EXPECT_EQ(Global("_WaterColorTexture")->height(), 52);
  EXPECT_FALSE(Shader::IsKeywordEnabled("_SAMPLE_WATER_COLOR_TEXTURE"));
  EXPECT_FALSE(CopyDepthPass::customReadDepth());

  Pipeline().requiresDepthTexture = true;
  Step();
  EXPECT_THAT(At(2, 2), LooksLike(Color::blue()));
  EXPECT_TRUE(CopyDepthPass::customReadDepth());
}

TEST_F(FeaturesTest, CloudsLandInTheirTextureWhichMayOutliveTheFeature) {
  const auto feature = AddFeature<CloudRendererFeature>([](auto& clouds) {
    clouds.settings->layerMask = -1;
    clouds.settings->passNames = Array<String>::Of({"Cloud"});
    clouds.renderTextureScale = 0.55f;
  });
  AddQuad(Shading("Cloud", "", "vec4(1.0, 1.0, 0.0, 1.0)"), {-2, 2, 0});
  ShowGlobal("_CloudColorTexture");
  Step();
  EXPECT_THAT(At(-2, 2), LooksLike(Color::yellow()));
  EXPECT_THAT(At(-2, -2), LooksLike(Color::black()));
  EXPECT_EQ(Global("_CloudColorTexture")->width(), 32);

  feature->SetActive(false);
  Step(20);
  EXPECT_THAT(At(-2, -2), LooksLike(Color::white()));
}

TEST_F(FeaturesTest, ProjectorsLandOnGrey) {
  AddFeature<ScreenSpaceProjectorFeature>([](auto& projector) {
    projector.rtName = "_Occlusion";
    projector.sreenRangeScale = 2;
    projector.settings->filterSettings->layerMask = -1;
    projector.settings->filterSettings->passNames = Array<String>::Of({"Projector"});
  });
  AddQuad(Shading("Projector", "", "vec4(1.0)"), {2, -2, 0});
  ShowGlobal("_Occlusion");
  Step();
  EXPECT_THAT(At(2, -2), LooksLike(Color::red()));
  EXPECT_THAT(At(2, 2), LooksLike({0.5f, 0, 0}));
  EXPECT_EQ(Shader::globals().GetFloat("_AOProjectorScreenRange"), 0.5f);
}

TEST_F(FeaturesTest, CloudSidesAreMultiplesOfFourAndProjectorSidesAreNot) {
  Screen::SetResolution(1000, 562);
  const auto clouds = AddFeature<CloudRendererFeature>([](auto& added) {
    added.settings->passNames = Array<String>::Of({"Cloud"});
    added.cloudHeight = 7;
  });
  AddFeature<ScreenSpaceProjectorFeature>([](auto& added) {
    added.rtName = "_Occlusion";
    added.intensity = 0.25f;
    added.aoColor = Color::red();
  });
  for (const auto& [scale, width, height] : {std::tuple(1.f, 1000, 560), {0.001f, 4, 4}}) {
    clouds->renderTextureScale = scale;
    Step();
    EXPECT_EQ(Global("_CloudColorTexture")->width(), width);
    EXPECT_EQ(Global("_CloudColorTexture")->height(), height);
  }
  EXPECT_EQ(Shader::globals().GetFloat("_CloudHeight"), 7);
  EXPECT_EQ(Global("_Occlusion")->width(), 500);
  EXPECT_EQ(Global("_Occlusion")->height(), 281);
  EXPECT_EQ(Shader::globals().GetFloat("_AOProjectorIntensity"), 0.25f);
  EXPECT_EQ(Shader::globals().GetColor("_AOProjectorColor"), Color::red());
}

TEST_F(FeaturesTest, AfterAPrepassOnlyTheNearestSurfaceIsShaded) {
  AddFeature<ZPrepassRendererFeature>([](auto& prepass) {
    prepass.zPrepassSetting->filterSettings->layerMask = -1;
    prepass.renderObjectsSetting->filterSettings->layerMask = -1;
    prepass.renderObjectsSetting->filterSettings->passNames = Array<String>::Of({"Sum"});
  });
  const Ref<Material> adding = Custom(
      "@pass DepthOnly\n@colormask None\n"
      "@pass Sum\n@blend One One\n@ztest Always\n@fragment\nvoid main() { kr_Output = vec4(0.5); "
      "}");
  AddQuad(adding, {0, 0, 1}, {4, 4});
  AddQuad(adding);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::gray()));
  EXPECT_THAT(At(1.5f, 0), LooksLike(Color::gray()));
}

TEST_F(FeaturesTest, TheLastEntryOfAKeywordCountsAndMayChange) {
  const auto keywords = Array<KeywordsState>::Of({{"_A", false}, {"_A", true}});
  AddFeature<UpdateKeywordsRendererFeature>([&](auto& feature) { feature.keywords = keywords; });
  Step();
  EXPECT_TRUE(Shader::IsKeywordEnabled("_A"));
  keywords[1].enable = false;
  Step();
  EXPECT_FALSE(Shader::IsKeywordEnabled("_A"));
}

/// Upright stripes one unit wide, and a source that shifts them by one.
class DistortionTest : public FeatureTest {
 protected:
  DistortionTest() {
    AddQuad(Shading("DefaultUnlit", "", "vec4(vec3(mod(floor(worldPosition.x), 2.0)), 1.0)"), {},
            {8, 8});
  }

  static void ExpectShifted(bool shifted) {
    Step();
    EXPECT_THAT(At(0.5f, 0), LooksLike(shifted ? Color::white() : Color::black()));
    EXPECT_THAT(At(0.5f, 3), LooksLike(Color::black()));
    EXPECT_THAT(At(1.5f, 3), LooksLike(Color::white()));
  }

  Ref<Renderer> source =
      AddQuad(Shading("DistortedUvBuffer", "", "vec4(0.625, 0.5, 0.0, 1.0)"), {0, 0, -1}, {4, 4});
  Ref<ScreenSpaceDistortion> feature = AddFeature<ScreenSpaceDistortion>([](auto&) {});
};

TEST_F(DistortionTest, PostProcessingShiftsStripesOnlyUnderASource) {
  const auto settings = camera->gameObject()->AddComponent<PerCameraData>();
  settings->renderPostProcessing = true;
  ExpectShifted(true);

  // The stack's effects wait for its last camera, but the offsets are the base camera's own.
  const Ref<Camera> overlay = AddCamera(1);
  overlay->gameObject()->AddComponent<PerCameraData>()->renderType = CameraRenderType::Overlay;
  overlay->cullingMask = 0;
  settings->cameraStack->Add(overlay);
  ExpectShifted(true);
  source->setEnabled(false);
  ExpectShifted(false);
}

TEST_F(DistortionTest, ItsOwnPassShiftsThemUnlessTheSourceIsHiddenOrTheBufferEmpty) {
  feature->distortInPostFx = false;
  feature->rtScale = 0.001f;
  ExpectShifted(false);
  feature->rtScale = 0.5f;
  ExpectShifted(true);

  feature->tryUseDepthTest = true;
  Pipeline().requiresDepthTexture = true;
  source->transform()->setPosition({0, 0, 1});
  ExpectShifted(false);
  source->transform()->setPosition({0, 0, -1});
  ExpectShifted(true);
}

}  // namespace

}  // namespace kr
