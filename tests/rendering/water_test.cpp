/*
 * Checks the water feature, which draws water into a small texture of its own, and the two
 * components that write water parameters into materials. WaterTest shows that texture on the
 * screen, so a texel of the frame tells both whether the water was drawn and, by its green,
 * whether depth was resolved. The remaining tests use the plain FeatureTest and add what they
 * need. Settings changed on the feature, the materials or the components take effect in the next
 * Step.
 */
#include "feature_test.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/screen.h"
#include "rendering/water/water_helper.h"
#include "rendering/water/water_renderer_feature.h"
#include "rendering/water/water_wind_wave.h"

namespace kr {

namespace {

using testing::FloatNear;

// Compares component by component, so a failure names the one that is off.
testing::Matcher<Vector4> IsNear(Vector4 expected) {
  using testing::Field;
  return testing::AllOf(Field("x", &Vector4::x, FloatNear(expected.x, 1e-5f)),
                        Field("y", &Vector4::y, FloatNear(expected.y, 1e-5f)),
                        Field("z", &Vector4::z, FloatNear(expected.z, 1e-5f)),
                        Field("w", &Vector4::w, FloatNear(expected.w, 1e-5f)));
}

/// Water that is blue in its small texture, and green too under the resolve keyword, which covers
/// the screen.
class WaterTest : public FeatureTest {
 protected:
  // The members below are initialised before this body runs, so the feature and the material exist
  // already. The odd screen size makes the rounding of a scaled texture visible.
  WaterTest() {
    Screen::SetResolution(101, 103);
    AddQuad(water, {2, 2, 0});
    ShowGlobal("_WaterColorTexture");
  }

  Ref<WaterRendererFeature> feature = AddFeature<WaterRendererFeature>([](auto& added) {
    added.settings->layerMask = -1;
    // The pass name has to match the one in the shader below, or the feature finds nothing to
    // draw.
    added.settings->passNames = Array<String>::Of({"Water"});
  });
  Ref<Material> water = Custom(R"(@keywords _RESOLVE_DEPTH_FOR_SMALL_RT
@pass Water
@fragment
void main() {
  kr_Output = vec4(0.0, 0.0, 1.0, 1.0);
#ifdef _RESOLVE_DEPTH_FOR_SMALL_RT
  kr_Output.g = 1.0;
#endif
})");
};

TEST_F(WaterTest, TheScaleSizesTheTextureAndDecidesWhetherDepthIsResolved) {
  // Halves go to the even number: 101 * 0.5 = 50.5 gives 50 and 103 * 0.5 = 51.5 gives 52. At 0.6
  // the sizes 60.6 and 61.8 become 61 and 62, and the tiny scale stops at 2.
  const struct {
    float scale;
    int width, height;
    Color water;
  } cases[] = {
      {0.5f, 50, 52, Color::cyan()},
      {0.6f, 61, 62, Color::blue()},
      {0.001f, 2, 2, Color::cyan()},
  };
  for (const auto& [scale, width, height, color] : cases) {
    SCOPED_TRACE(scale);
    feature->destinationScale = scale;
    Step();
    EXPECT_EQ(Global("_WaterColorTexture")->width(), width);
    EXPECT_EQ(Global("_WaterColorTexture")->height(), height);
    // The smallest texture is checked for its size alone.
    if (width > 2) {
      EXPECT_THAT(At(2, 2), LooksLike(color));
    }
  }
}

TEST_F(WaterTest, ChangingTheQueueMovesThePassAndDrawsThatQueue) {
  // This moves the material into the transparent queue while the feature still draws the opaque
  // one, so the water disappears.
  water->setRenderQueue(3000);
  Step();
  EXPECT_THAT(At(2, 2), LooksLike(Color::black()));

  feature->setRenderQueueType(RenderQueueType::Transparent);
  // The setter moves the event along with the queue, so the two cannot drift apart when the type
  // is changed through it.
  EXPECT_EQ(feature->settings->event, RenderPassEvent::BeforeTransparents);
  Step();
  EXPECT_THAT(At(2, 2), LooksLike(Color::cyan()));

  feature->setRenderQueueType(RenderQueueType::Opaque);
  EXPECT_EQ(feature->settings->event, RenderPassEvent::BeforeOpaques);
  Step();
  EXPECT_THAT(At(2, 2), LooksLike(Color::black()));
}

TEST_F(FeatureTest, WaterLeftToTheNormalDrawingOnlySaysWhetherThereIsDepth) {
  AddFeature<WaterRendererFeature>([](auto& water) {
    water.smallColorRTBlit = false;
    water.settings->layerMask = -1;
  });
  // Drawn after the pass, which comes after the opaque renderers.
  const Ref<Material> after = Custom(R"(@keywords _DEPTH_TEXTURE_OFF
@pass DefaultUnlit
@fragment
void main() {
#ifdef _DEPTH_TEXTURE_OFF
  kr_Output = vec4(0.0, 1.0, 0.0, 1.0);
#else
  kr_Output = vec4(1.0, 0.0, 0.0, 1.0);
#endif
})");
  after->setRenderQueue(3000);
  AddQuad(after);
  // The order matters for the last check: the final frame draws with the keyword on, so finding it
  // off proves that it is cleared after use.
  for (const bool depth : {true, false}) {
    Pipeline().requiresDepthTexture = depth;
    Step();
    EXPECT_THAT(At(0, 0), LooksLike(depth ? Color::red() : Color::green()));
    // With the blit off, no small texture may be published.
    EXPECT_EQ(Global("_WaterColorTexture"), nullptr);
  }
  EXPECT_FALSE(Shader::IsKeywordEnabled("_DEPTH_TEXTURE_OFF"));
}

TEST_F(FeatureTest, AWindWaveOffsetsOnlyItsOwnRenderersMaterial) {
  const Ref<Material> shared = Solid(Color::white());
  const auto fixed = AddQuad(shared)->gameObject()->AddComponent<WaterWindWave>();
  fixed->timeOffset = 0.25f;
  // A fixed seed makes the two random offsets the same in each run, so the comparison below cannot
  // fail by chance.
  Random::Seed(7);
  std::vector<Ref<Renderer>> randomised;
  for (int i = 0; i < 2; ++i) {
    const Ref<Renderer> renderer = AddQuad(shared);
    // Set after the component is added, so the component has to read it later than that.
    renderer->gameObject()->AddComponent<WaterWindWave>()->enableRandomTimeOffset = true;
    randomised.push_back(renderer);
  }
  GameObject::Create()->AddComponent<WaterWindWave>();  // Without a renderer it does nothing.
  Step();

  // The renderer's material must by now be a copy of its own, since the shared one below keeps 0.
  EXPECT_EQ(fixed->GetComponent<Renderer>()->sharedMaterial()->GetFloat("_WindWaveTimeOffset"),
            0.25f);
  EXPECT_EQ(shared->GetFloat("_WindWaveTimeOffset"), 0);
  const float first = randomised[0]->sharedMaterial()->GetFloat("_WindWaveTimeOffset");
  const float second = randomised[1]->sharedMaterial()->GetFloat("_WindWaveTimeOffset");
  EXPECT_NE(first, second);
  for (const float offset : {first, second}) {
    EXPECT_GE(offset, 0);
    EXPECT_LE(offset, 1);
  }
}

TEST_F(FeatureTest, TheWaterHelperTurnsItsAnglesIntoDirectionsInTheEditorOnly) {
  const Ref<Material> material = Solid(Color::white());
  const auto helper = AddQuad(material)->gameObject()->AddComponent<WaterHelper>();
  helper->specLightDirYDegree = 30;
  helper->waveDirection = 90;
  camera->transform()->setEulerAngles({0, 90, 0});
  Step();
  // Outside the editor the helper must leave the material untouched.
  EXPECT_EQ(material->GetVector("_WaveDirection"), Vector4::zero());

  Application::setEditor(true);
  Step();
  // Pitched up by 30 degrees from straight ahead, which the camera turned to +x.
  EXPECT_THAT(material->GetVector("_SpecLightDir"), IsNear({0.8660254f, 0.5f, 0, 0}));
  // The angle turns from +x towards +z, so 90 degrees gives (cos 90, 0, sin 90) = (0, 0, 1).
  EXPECT_THAT(material->GetVector("_WaveDirection"), IsNear({0, 0, 1, 0}));
  // The flag is static and would otherwise stay set for the tests that follow.
  Application::setEditor(false);
}

}  // namespace

}  // namespace kr
