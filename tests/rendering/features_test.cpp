/*
 * Draws small scenes of quads through renderer features and checks the outcome in screen pixels,
 * global textures and shader values. A test adds a feature with its settings, adds quads whose
 * pass tag decides who draws them, and lets Step render a frame before it reads the result.
 * Settings changed afterwards, on the objects that the feature holds, count from the next frame.
 * Where a feature writes to a texture, a quad that samples the texture brings it to the screen for
 * the pixel checks.
 */
#include <functional>
#include <numbers>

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
    // One common bit is enough for a draw. The right quad's mask is 5 = 4 + 1 and 5 & 4 = 4, so it
    // is drawn; the left quad keeps its default mask, which lacks that bit.
    added.settings->filterSettings->renderingLayerMask = 4;
    added.settings->overrideMaterial = Solid(Color::green());
  });
  AddQuad(Solid(Color::red()), {-2, 0, 0});
  AddQuad(Solid(Color::red()), {2, 0, 0})->renderingLayerMask = 5;
  // The scene is rendered by a game camera, so a feature meant for previews has to stay out and
  // the quad keeps its own red.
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
  // Two features share the name on purpose: the lookup by name gives the last of them, the lookup
  // by type the first of that type.
  const auto first = named("x");
  const auto later = named("x");
  for (const auto& feature : {first, later, named("y")}) renderer.AddFeature(feature);
  // The index has to get past a null entry. Its position is kept because two of the changes below
  // put a feature there.
  renderer.features()->Add(nullptr);
  const int hole = renderer.features()->count() - 1;
  // Made once, so that the metered loop below converts no literal.
  const String x = "x";
  EXPECT_EQ(Lookup::GetRendererFeatureByName(renderer, x), later);
  EXPECT_EQ(Lookup::GetRendererFeature<CustomRenderObjectsFeature>(renderer), first);

  // Asked again, with nothing changed, it neither builds the index again nor allocates.
  const auto byName = Lookup::GetRendererFeaturesDictionary(renderer);
  const AllocationMeter meter;
  bool found = true;
  for (int i = 0; i < 3; ++i) found &= Lookup::GetRendererFeatureByName(renderer, x) == later;
  // Read before the expectations, so that nothing they allocate is counted.
  const std::size_t allocations = meter.allocations();
  EXPECT_TRUE(found);
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(Lookup::GetRendererFeaturesDictionary(renderer), byName);

  // Each change after the first lookup shows in the next one.
  const auto added = named("x");
  const auto replacement = named("x");
  const auto swapped = named("x");
  // The changes build on each other, so their order matters. Once the later feature is called "z",
  // only the first answers to "x"; the added one then takes over and gives way again. It was
  // appended behind the null entry, so removing it does not move that entry's position. With the
  // first destroyed nobody is left, until the null entry is filled.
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

TEST_F(FeaturesTest, CustomRenderObjectsDrawAsTheirSettingsSay) {
  using Lookup = ScriptableRendererExtensions;
  PipelineRenderer& renderer = *Pipeline().defaultRenderer();
  // Draws the items of one pass tag, of any layer, at the event.
  const auto draws = [&](const char* tag, int event, auto author) {
    // The layer mask of -1 has all bits set, so the pass tag alone selects what is drawn.
    const auto feature = New<CustomRenderObjectsFeature>();
    RenderObjectsSettings& settings = *feature->settings;
    settings.event = RenderPassEvent(event);
    settings.filterSettings->layerMask = -1;
    settings.filterSettings->passNames = Array<String>::Of({tag});
    // Called after the defaults, so that a row can replace them, and before AddFeature, so that
    // the renderer receives finished settings.
    author(settings);
    renderer.AddFeature(feature);
    return feature;
  };
  const auto plain = [](RenderObjectsSettings&) {};
  // The camera does not draw these tags by itself. A quad made here shows up only if a feature
  // asks for its tag, and the screen stays black otherwise.
  const auto quad = [](const char* tag, Color color, Vector3 position, Vector2 size = {2, 2}) {
    AddQuad(Shading(tag, "", fmt::format("vec4({}, {}, {}, 1.0)", color.r, color.g, color.b)),
            position, size);
  };
  const auto overridden = [&](bool restore) {
    // `restore` is copied because the returned function runs after this call has ended. What is
    // captured by reference lives until the end of the test.
    return [&, restore] {
      draws("Mark", 300, [&](RenderObjectsSettings& settings) {
        settings.cameraSettings->overrideCamera = true;
        settings.cameraSettings->restoreCamera = restore;
        settings.cameraSettings->offset = {4, 0, 0, 0};
      });
      quad("Mark", Color::red(), {-2, 0, 0});
      // Drawn later in the same camera, with or without the other perspective.
      draws("Late", 310, plain);
      // This quad tells whether the override was undone. If it was, blue shows at (-3.5, 3), where
      // the quad stands; if not, it shows at seen(-3.5, 3), about (0.35, 2.08).
      quad("Late", Color::blue(), {-3.5f, 3, 0}, {1, 1});
    };
  };
  // Where a point shows through the override: moved 4 to the right in the camera's view, and
  // seen at 60 degrees from 10 away, so smaller than in the camera's 8 across.
  const auto seen = [](float x, float y) {
    // Half the screen is 4 units in the camera's own view and 10 * tan(30°), about 5.77, under the
    // override. The scale is thus about 0.69, and the quad at (-2, 0) appears at about (1.39, 0).
    const float scale = 4 / (10 * std::tan(std::numbers::pi_v<float> / 6));
    return Vector2{(x + 4) * scale, y * scale};
  };
  using Expected = std::vector<std::pair<Vector2, Color>>;
  // Each row builds its own scene, which is rendered for one frame and then probed at the listed
  // points.
  const struct {
    const char* row;
    std::function<void()> build;
    Expected expected;
  } rows[] = {
      {"an event before the prepasses moves up to them",
       [&] {
         quad("Mark", Color::red(), {});
         draws("Mark", 152,
               [](auto& settings) { settings.overrideMaterial = Solid(Color::blue()); });
         // Both features draw the same quad at the same depth, so the later one shows. Taken as
         // they stand, 100 + 7 = 107 would come before 152 and leave blue on top. Green wins only
         // if the event is raised first and the offset then counts from the raised event.
         const auto early = draws("Mark", 100, [](auto& settings) {
           settings.eventOffset = 7;
           settings.overrideMaterial = Solid(Color::green());
         });
         EXPECT_EQ(early->settings->event, RenderPassEvent::BeforePrepasses);
       },
       {{{0, 0}, Color::green()}}},
      {"empty shader tags draw what the camera draws",
       [&] {
         AddQuad(Solid(Color::red()), {-2, 0, 0});
         quad("Mark", Color::red(), {2, 0, 0});
         draws("Mark", 300, [](auto& settings) {
           // With no names given, the camera's usual tags apply. The ordinary quad is redrawn in
           // green, while the "Mark" quad, which has none of those tags, stays unseen.
           settings.filterSettings->passNames = Array<String>::OfLength(0);
           settings.overrideMaterial = Solid(Color::green());
         });
       },
       {{{-2, 0}, Color::green()}, {{2, 0}, Color::black()}}},
      {"a camera override that is restored",
       overridden(true),
       {{{-3.5f, 3}, Color::blue()},
        {seen(-3.5f, 3), Color::black()},
        {seen(-2, 0), Color::red()},
        {{-2, 0}, Color::black()}}},
      {"a camera override that stays for the later passes",
       overridden(false),
       {{{-3.5f, 3}, Color::black()},
        {seen(-3.5f, 3), Color::blue()},
        {seen(-2, 0), Color::red()}}},
      {"a depth override that does not write",
       [&] {
         quad("Mark", Color::red(), {0, 0, -1});
         draws("Mark", 300, [](auto& settings) {
           settings.overrideDepthState = true;
           // Red is nearer and is drawn first. Had it written its depth, the blue quad behind it
           // would fail the depth test at 310; without that, blue covers it.
           settings.enableWrite = false;
         });
         quad("Late", Color::blue(), {0, 0, 1});
         draws("Late", 310, plain);
       },
       {{{0, 0}, Color::blue()}}},
      {"a stencil override",
       [&] {
         quad("Mark", Color::red(), {-2, 0, 0});
         draws("Mark", 300, [](auto& settings) {
           settings.stencilSettings->overrideStencilState = true;
           settings.stencilSettings->reference = 3;
           // Leaves a 3 in the stencil buffer wherever the red quad covers the screen, for the
           // next feature to compare with.
           settings.stencilSettings->passOperation = StencilOperation::Replace;
         });
         // Nearer than the red quad and as large as the screen, so depth alone would let blue
         // through everywhere. The stencil test confines it to the pixels marked with 3.
         quad("Late", Color::blue(), {0, 0, -2}, {8, 8});
         draws("Late", 310, [](auto& settings) {
           settings.stencilSettings->overrideStencilState = true;
           settings.stencilSettings->reference = 3;
           settings.stencilSettings->compareFunction = CompareFunction::Equal;
         });
       },
       {{{-2, 0}, Color::blue()}, {{2, 0}, Color::black()}}},
      {"of two features of one name, the name finds the later",
       [&] {
         quad("Mark", Color::red(), {-2, 0, 0});
         quad("Late", Color::blue(), {2, 0, 0});
         draws("Mark", 300, plain)->setName("twin");
         draws("Late", 300, plain)->setName("twin");
         // Switches off whichever feature the name finds. That is the one for "Late", so the blue
         // quad goes missing and the red one stays.
         Lookup::GetRendererFeatureByName(renderer, "twin")->SetActive(false);
       },
       {{{-2, 0}, Color::red()}, {{2, 0}, Color::black()}}},
      {"and the type finds the first",
       [&] {
         quad("Mark", Color::red(), {-2, 0, 0});
         quad("Late", Color::blue(), {2, 0, 0});
         draws("Mark", 300, plain)->setName("twin");
         draws("Late", 300, plain)->setName("twin");
         // The same scene as in the row before, but the type leads to the feature for "Mark", so
         // now the red quad goes missing.
         Lookup::GetRendererFeature<CustomRenderObjectsFeature>(renderer)->SetActive(false);
       },
       {{{-2, 0}, Color::black()}, {{2, 0}, Color::blue()}}},
  };
  for (const auto& each : rows) {
    SCOPED_TRACE(each.row);
    // Features and quads of the previous row must be gone before this one is built, or they would
    // be drawn into its frame. The objects are destroyed at once, not at the end of a frame.
    renderer.features()->Clear();
    for (const auto& drawn : EngineObject::FindObjectsOfType(TypeOf<MeshRenderer>())) {
      EngineObject::DestroyImmediate(Cast<MeshRenderer>(drawn)->gameObject());
    }
    each.build();
    Step();
    for (const auto& [point, color] : each.expected) {
      EXPECT_THAT(At(point.x, point.y), LooksLike(color)) << point.x << ", " << point.y;
    }
  }
}

TEST_F(FeaturesTest, WaterLandsInItsSmallTextureUnderItsKeywords) {
  // Odd sides, so that halving them shows how the size is rounded.
  Screen::SetResolution(101, 103);
  AddFeature<WaterRendererFeature>([](auto& water) {
    water.settings->layerMask = -1;
    water.settings->passNames = Array<String>::Of({"Water"});
  });
  // Green is added to the blue only if all three keywords are on while the water is drawn. Cyan
  // therefore proves all of them at once, and plain blue means that at least one was off.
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
  // The points checked below show what is in the water's texture, since the camera itself does not
  // draw the "Water" pass.
  ShowGlobal("_WaterColorTexture");
  Step();
  EXPECT_THAT(At(2, 2), LooksLike(Color::cyan()));
  EXPECT_THAT(At(2, -2), LooksLike(Color::black()));
  // Half of 101 is 50.5 and half of 103 is 51.5. The expected 50 and 52 are what rounding a half
  // to the even neighbour gives; cutting it off would make the height 51.
  EXPECT_EQ(Global("_WaterColorTexture")->width(), 50);
  EXPECT_EQ(Global("_WaterColorTexture")->height(), 52);
  EXPECT_FALSE(Shader::IsKeywordEnabled("_SAMPLE_WATER_COLOR_TEXTURE"));
  EXPECT_FALSE(CopyDepthPass::customReadDepth());

  // Once the pipeline supplies a depth texture, the keyword that says there is none has to go,
  // which turns cyan into blue.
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

  // The quad goes on sampling the texture's name after the feature has stopped. Twenty frames
  // later the point that was black reads white, so the old cloud picture is no longer what the
  // name gives.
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
  // The projector's quad is white but reads back as red, as the texture keeps a single channel.
  // Where no projector lands, that channel holds 0.5.
  EXPECT_THAT(At(2, -2), LooksLike(Color::red()));
  EXPECT_THAT(At(2, 2), LooksLike({0.5f, 0, 0}));
  // The shader gets the reciprocal of the scale set above: 1 / 2 = 0.5.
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
  // At full scale 562 is no multiple of four and becomes 560, while 1000 stays. At 0.001 the sides
  // would be 1 and 0.562, and both are held at the smallest multiple, 4.
  for (const auto& [scale, width, height] : {std::tuple(1.f, 1000, 560), {0.001f, 4, 4}}) {
    clouds->renderTextureScale = scale;
    Step();
    EXPECT_EQ(Global("_CloudColorTexture")->width(), width);
    EXPECT_EQ(Global("_CloudColorTexture")->height(), height);
  }
  EXPECT_EQ(Shader::globals().GetFloat("_CloudHeight"), 7);
  // Half of 1000 by 562. 281 is odd, so the projector's texture does not follow the clouds'
  // multiple of four.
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
  // Each shading adds 0.5, so a pixel shaded once is gray and one shaded twice is white. The pass
  // itself asks for no depth test, so only what the feature sets up can keep the hidden quad out.
  // The DepthOnly pass writes no colour and cannot disturb the sum.
  const Ref<Material> adding = Custom(
      "@pass DepthOnly\n@colormask None\n"
      "@pass Sum\n@blend One One\n@ztest Always\n@fragment\nvoid main() { kr_Output = vec4(0.5); "
      "}");
  AddQuad(adding, {0, 0, 1}, {4, 4});
  AddQuad(adding);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::gray()));
  // The farther quad spans -2 to 2, so this point too must be shaded exactly once.
  EXPECT_THAT(At(1.5f, 0), LooksLike(Color::gray()));
}

TEST_F(FeaturesTest, TheLastEntryOfAKeywordCountsAndMayChange) {
  // The feature keeps this same array, not a copy of its entries, which is why the edit after the
  // first frame reaches it.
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
    // The stripe from 0 to 1 is black, as floor(0.5) mod 2 = 0, and the one from 1 to 2 is white.
    // A shift by one unit therefore swaps the colours.
    AddQuad(Shading("DefaultUnlit", "", "vec4(vec3(mod(floor(worldPosition.x), 2.0)), 1.0)"), {},
            {8, 8});
  }

  // Reads one point under the source, which reaches 2 units up and down from the centre, and two
  // at y = 3, outside it, where the stripes must stay put in either case.
  static void ExpectShifted(bool shifted) {
    Step();
    EXPECT_THAT(At(0.5f, 0), LooksLike(shifted ? Color::white() : Color::black()));
    EXPECT_THAT(At(0.5f, 3), LooksLike(Color::black()));
    EXPECT_THAT(At(1.5f, 3), LooksLike(Color::white()));
  }

  // 0.5 stands for no offset. Red is 0.625, which is 0.125 of the screen's width, and 0.125 * 8
  // units = 1 stripe; green is 0.5, so nothing moves vertically.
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
  // The overlay camera draws no objects, so it can affect the picture only by being the last of
  // the stack.
  overlay->cullingMask = 0;
  settings->cameraStack->Add(overlay);
  ExpectShifted(true);
  source->setEnabled(false);
  ExpectShifted(false);
}

TEST_F(DistortionTest, ItsOwnPassShiftsThemUnlessTheSourceIsHiddenOrTheBufferEmpty) {
  feature->distortInPostFx = false;
  // So small a scale leaves the offset buffer without a usable size. The pass then has to leave
  // the picture as it is.
  feature->rtScale = 0.001f;
  ExpectShifted(false);
  feature->rtScale = 0.5f;
  ExpectShifted(true);

  feature->tryUseDepthTest = true;
  Pipeline().requiresDepthTexture = true;
  // Behind the stripes, which stand at z = 0, the source fails the depth test and must not distort
  // them. At -1 it is in front again.
  source->transform()->setPosition({0, 0, 1});
  ExpectShifted(false);
  source->transform()->setPosition({0, 0, -1});
  ExpectShifted(true);
}

}  // namespace

}  // namespace kr
