/*
 * Renders small scenes with lights, fog, ambient light and a reflection probe, and compares the
 * pixels with values worked out from the expected falloff and blend formulas. The fixture blacks
 * out the ambient light, so that a lit quad shows just the lights a test adds. Its settings member
 * refers to the shared render settings, so a change there reaches the next Step without further
 * calls. Several table tests destroy their objects after a case to keep the cases apart, while the
 * quality test relies on changes carrying over.
 */
#include <cmath>
#include <functional>

#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/lighting/draw_lights.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/rect_transform.h"
#include "platform/engine/ui/graphics/image.h"

namespace kr {
namespace {

/// Lit surfaces in the dark: no ambient light and no directional one.
class LightingTest : public RenderTest {
 protected:
  LightingTest() { settings.ambientLight = Color::black(); }

  static Ref<Light> AddLight(LightType type, Vector3 position, float range, Color color) {
    const Ref<Light> light = GameObject::Create("Light")->AddComponent<Light>();
    light->type = type;
    light->transform()->setPosition(position);
    light->range = range;
    light->color = color;
    return light;
  }

  /// The point or spot light's falloff by distance.
  static float Reach(float distance, float range) {
    // At distance 1 and range 4 this is (1 - 1/16) squared, about 0.88, and at the range itself 0.
    // Past the range the square rises again, for example to 9 at twice the range, so callers write
    // 0 themselves for points out of reach.
    const float reach = 1 - distance * distance / (range * range);
    return reach * reach;
  }

  RenderSettings& settings = RenderSettings::Get();
};

TEST_F(LightingTest, APointLightReachesAsFarAsItsRangeAndFadesTowardsIt) {
  struct Case {
    const char* name;
    std::function<void(Light&)> change;
    Vector2 point;
    float expected;  ///< Grey.
  };
  // A white light of range 4, one unit before the quad's middle.
  const Case cases[] = {
      {"before the light", [](Light&) {}, {0, 0}, Reach(1, 4)},
      {"at an angle", [](Light&) {}, {2, 0}, Reach(std::sqrt(5.f), 4) / std::sqrt(5.f)},
      {"beyond the range", [](Light&) {}, {3.5f, 3.5f}, 0},
      {"dimmer", [](Light& light) { light.intensity = 0.5f; }, {0, 0}, Reach(1, 4) / 2},
      {"behind the surface",
       [](Light& light) {
         // Still one unit from the quad, so the falloff alone would give 0.88; it is dark because
         // the surface faces away from the light.
         light.transform()->setPosition({0, 0, 1});
       },
       {0, 0},
       0},
      {"disabled", [](Light& light) { light.setEnabled(false); }, {0, 0}, 0},
      {"baked", [](Light& light) { light.bakingOutput.isBaked = true; }, {0, 0}, 0},
      {"masked off the quad's layer", [](Light& light) { light.cullingMask = ~1; }, {0, 0}, 0},
      {"masked to the quad's layer",
       [](Light& light) { light.cullingMask = 1; },
       {0, 0},
       Reach(1, 4)},
      {"reset to a new light's range and colour",
       [](Light& light) {
         // Spoils two values first, so that the full Reach(1, 10), about 0.98, proves that Reset
         // restored them along with the range of 10. The type is set after Reset so that the case
         // does not depend on the default type.
         light.intensity = 0.5f;
         light.cullingMask = 0;
         light.Reset();
         light.type = LightType::Point;
       },
       {0, 0},
       Reach(1, 10)},
  };
  // At (2, 0) the light is sqrt(5) away: the falloff of about 0.47 times the cosine of 1 / sqrt(5)
  // gives 0.21. The corner point is about 5.05 away, beyond the range of 4. The quad is on layer
  // 0, so the mask ~1 leaves out just its bit and the mask 1 has nothing else.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto quad = AddQuad(Material::Shared("Lit"), {}, {8, 8});
    const auto light = AddLight(LightType::Point, {0, 0, -1}, 4, Color::white());
    test.change(*light);
    Step();
    const float grey = test.expected;
    EXPECT_THAT(At(test.point.x, test.point.y), LooksLike({grey, grey, grey}, 0.03f));
    EngineObject::DestroyImmediate(quad->gameObject());
    EngineObject::DestroyImmediate(light->gameObject());
  }
}

TEST_F(LightingTest, LightFadesWithDistanceAndAddsUpOverLights) {
  AddQuad(Material::Shared("Lit"), {}, {8, 8});
  AddLight(LightType::Point, {-2, 0, -0.5f}, 3.5f, Color::red());
  AddLight(LightType::Point, {2, 0, -0.5f}, 3.5f, Color::green());
  Step();

  // Starts above full red, so that the first sample passes; the samples then move away from the
  // red light and must darken strictly.
  float last = 2;
  for (float x : {-2.f, -1.5f, -1.f, -0.5f}) {
    const float red = At(x, 0).r;
    EXPECT_LT(red, last) << x;
    last = red;
  }
  // The middle is equally far from both lights, about 2.06, which leaves about 0.10 of each. The
  // corner is about 3.84 from the red light, beyond its range of 3.5.
  EXPECT_GT(At(0, 0).r, 0.05f);
  EXPECT_NEAR(At(0, 0).g, At(0, 0).r, 0.02f);
  EXPECT_THAT(At(-3.5f, 3.5f), LooksLike(Color::black()));
}

TEST_F(LightingTest, EachDrawTakesTheStrongestOfTheLightsThatReachIt) {
  // Above, more dim lights than a draw takes and a brighter one further away; below, one light.
  AddQuad(Material::Shared("Lit"), {0, 2});
  for (int i = 0; i < DrawLights::kMost; ++i) {
    AddLight(LightType::Point, {0, 2, -1}, 2, {0.1f, 0, 0});
  }
  // Makes kMost + 1 lights at the upper quad, so one has to go. This one is added last and further
  // off, yet kept: it gives about 0.28 there against 0.056 from a dim one, so strength decides and
  // neither order nor distance does.
  AddLight(LightType::Point, {0, 2, -1.5f}, 3, {0, 0.5f, 0});
  AddQuad(Material::Shared("Lit"), {0, -2});
  AddLight(LightType::Point, {0, -2, -1}, 2, {0, 0, 0.5f});
  Step();

  const float dim = 0.1f * Reach(1, 2);
  // One dim light gave way to the green one, hence kMost - 1.
  EXPECT_THAT(At(0, 2), LooksLike({dim * (DrawLights::kMost - 1), 0.5f * Reach(1.5f, 3), 0}));
  EXPECT_THAT(At(0, -2), LooksLike({0, 0, 0.5f * Reach(1, 2)}));
}

TEST_F(LightingTest, TheQualityLevelsPixelLightCountCapsTheLightsOfEachDraw) {
  AddQuad(Material::Shared("Lit"), {}, {8, 8});
  AddLight(LightType::Point, {0, 0, -1}, 4, Color::red());
  AddLight(LightType::Point, {0, 0, -1}, 4, {0, 0.5f, 0});
  const float reach = Reach(1, 4);
  struct Case {
    int level;
    int count;  ///< Set on that level, or -1 for its own.
    Color expected;
  };
  const Case cases[] = {
      {4, -1, {reach, 0.5f * reach, 0}}, {1, -1, {reach, 0, 0}},
      {0, -1, Color::black()},           {1, 2, {reach, 0.5f * reach, 0}},
      {4, -1, {reach, 0.5f * reach, 0}}, {1, -1, {reach, 0.5f * reach, 0}},
      {3, -5, Color::black()},
  };
  // The order matters, as a count set on a level stays there. Level 1 first lets in one light, the
  // stronger red; after its count is set to 2 it lets in both, also when it is chosen again later.
  // Level 0 and the negative count on level 3 let in none.
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.level << " " << test.count);
    QualitySettings::SetLevel(test.level);
    if (test.count != -1) QualitySettings::setPixelLightCount(test.count);
    Step();
    EXPECT_THAT(At(0, 0), LooksLike(test.expected));
  }
  QualitySettings::SetLevel(4);
  EXPECT_EQ(QualitySettings::pixelLightCount(), 4) << "a change stays with its level";
}

TEST_F(LightingTest, ASpotLightsItsConeAndFadesAtTheEdge) {
  struct Case {
    const char* name;
    Vector3 eulerAngles;
    float x;
    bool isLit;
  };
  // Two units before the quad, 60 degrees wide: its edge meets the quad about 1.15 from the axis.
  const Case cases[] = {
      {"on the axis", {}, 0, true},
      {"inside the cone", {}, 0.75f, true},
      {"outside the cone", {}, 1.5f, false},
      {"far outside", {}, 3.5f, false},
      {"turned towards the point", {0, 30, 0}, 1.15f, true},
      {"turned away", {0, 180, 0}, 0, false},
  };
  // A point at x is atan(x / 2) off the axis: 0.75 is about 21 degrees, inside the half angle of
  // 30, and 1.5 is about 37, outside. Turning the light by 30 degrees moves its axis to x = 2 tan
  // 30, about 1.15, where the edge was.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto quad = AddQuad(Material::Shared("Lit"), {}, {8, 8});
    const auto spot = AddLight(LightType::Spot, {0, 0, -2}, 10, Color::white());
    spot->spotAngle = 60;
    spot->transform()->setEulerAngles(test.eulerAngles);
    Step();
    const Color seen = At(test.x, 0);
    if (test.isLit) {
      EXPECT_GT(seen.r, 0.5f * Reach(2, 10));
    } else {
      EXPECT_THAT(seen, LooksLike(Color::black()));
    }
    EngineObject::DestroyImmediate(quad->gameObject());
    EngineObject::DestroyImmediate(spot->gameObject());
  }
  // Straight ahead it is as bright as a point light, and it fades between 24 and 30 degrees.
  AddQuad(Material::Shared("Lit"), {}, {8, 8});
  AddLight(LightType::Spot, {0, 0, -2}, 10, Color::white())->spotAngle = 60;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::white() * Reach(2, 10)));
  // About 27.7 degrees off the axis, so within the fade. Slant and distance alone would cost less
  // than a tenth against x = 0.75; falling below 0.6 of it takes the soft edge.
  const float edge = At(1.05f, 0).r;
  EXPECT_GT(edge, 0.05f);
  EXPECT_LT(edge, 0.6f * At(0.75f, 0).r);
}

TEST_F(LightingTest, ATemperatureTintsALightAndAnInnerAngleWidensTheFullyLitCone) {
  AddQuad(Material::Shared("Lit"), {}, {8, 8});
  const auto spot = AddLight(LightType::Spot, {0, 0, -2}, 10, Color::white());
  spot->spotAngle = 60;
  const auto sun = AddLight(LightType::Directional, {}, 0, {0.5f, 0.5f, 0.5f});
  sun->setEnabled(false);
  const float full = Reach(2, 10);
  const Color warm = Light::ColorOfTemperature(2000);
  EXPECT_GT(warm.r, 0.99f);
  EXPECT_LT(warm.b, 0.2f);
  EXPECT_THAT(Light::ColorOfTemperature(6600), LooksLike(Color::white(), 0.03f));

  spot->useColorTemperature = true;
  spot->colorTemperature = 2000;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(warm * full));
  const float fading = At(1.05f, 0).r;
  // The inner angle now equals the outer one, so the fade has no width and the same pixel gets the
  // full light.
  spot->setInnerSpotAngle(60);
  Step();
  EXPECT_GT(At(1.05f, 0).r, fading + 0.1f) << "no longer in the soft edge";

  spot->setEnabled(false);
  sun->setEnabled(true);
  sun->useColorTemperature = true;
  sun->colorTemperature = 2000;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(warm * 0.5f));
}

TEST_F(LightingTest, ReflectionProbesShareByImportanceReachByBlendAndDrawTheirSurroundings) {
  const auto probeAt = [](Vector3 position) {
    const auto probe = GameObject::Create("Probe")->AddComponent<ReflectionProbe>();
    probe->transform()->setPosition(position);
    // Half the size lies on either side: near covers x from -1 to 1 and far from 2 to 4, so the
    // bounds from 1.4 to 1.6 lie in the gap until a blend distance of 0.5 stretches each box to
    // 1.5.
    probe->size = {2, 2, 2};
    probe->blendDistance = 0;
    return probe;
  };
  const auto near = probeAt({0, 0, 0});
  const auto far = probeAt({3, 0, 0});
  const Bounds between = Bounds::FromCenterAndSize({1.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
  EXPECT_TRUE(ReflectionProbe::Touching(between).empty());
  far->blendDistance = 0.5f;
  ASSERT_EQ(ReflectionProbe::Touching(between).size(), 1u);
  near->blendDistance = 0.5f;
  EXPECT_EQ(ReflectionProbe::Touching(between).size(), 2u);
  EXPECT_EQ(ReflectionProbe::Touching(between)[0].weight, 0.5f);
  // A higher importance takes the whole share instead of a larger part of it, so far drops out of
  // the list.
  near->importance = 2;
  const auto shares = ReflectionProbe::Touching(between);
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].probe, near);
  EXPECT_EQ(shares[0].weight, 1);

  // Five units along +z from the near probe, so its positive z face sees the quad and the opposite
  // face just the background colour.
  AddQuad(Solid(Color::red()), {0, 0, 5});
  // Rounded up and not to the nearer 16, so texel (16, 16) below is in the middle of a face.
  near->setResolution(20);
  EXPECT_EQ(near->resolution(), 32) << "a power of two";
  near->clearFlags = ReflectionProbeClearFlags::SolidColor;
  near->backgroundColor = Color::blue();
  const int drawing = near->RenderProbe();
  EXPECT_TRUE(near->IsFinishedRendering(drawing));
  EXPECT_FALSE(near->IsFinishedRendering(drawing + 1));
  ASSERT_EQ(near->texture->width(), 32);
  EXPECT_THAT(near->texture->GetPixel(CubeFace::PositiveZ, 16, 16), LooksLike(Color::red()));
  EXPECT_THAT(near->texture->GetPixel(CubeFace::NegativeZ, 16, 16), LooksLike(Color::blue()));
  EXPECT_EQ(Camera::allCamerasCount(), 1) << "the probe's camera is gone";
}

TEST_F(LightingTest, FogBlendsTowardsItsColourByDistanceInEachMode) {
  struct Case {
    const char* name;
    bool isOn;
    FogMode mode;
    float depth;  ///< Of the quad from the camera.
    float kept;   ///< What the fog leaves of the surface's colour.
  };
  // Linear between 5 and 25; the exponential modes have a density of 0.1.
  const Case cases[] = {
      {"off", false, FogMode::Linear, 30, 1},
      {"linear before the start", true, FogMode::Linear, 4, 1},
      {"linear between", true, FogMode::Linear, 10, 0.75f},
      {"linear further", true, FogMode::Linear, 20, 0.25f},
      {"linear beyond the end", true, FogMode::Linear, 30, 0},
      {"exponential", true, FogMode::Exponential, 10, std::exp(-1.f)},
      {"exponential nearer", true, FogMode::Exponential, 5, std::exp(-0.5f)},
      {"exponential squared", true, FogMode::ExponentialSquared, 10, std::exp(-1.f)},
      {"exponential squared nearer", true, FogMode::ExponentialSquared, 5, std::exp(-0.25f)},
  };
  // Linear keeps (25 - depth) / 20, for example 0.75 at 10. The exponential modes keep exp(-d) and
  // exp(-d * d) with d = 0.1 * depth; both give exp(-1) at 10, so the cases at 5 are the ones that
  // tell them apart.
  settings.fogColor = Color::blue();
  settings.fogStartDistance = 5;
  settings.fogEndDistance = 25;
  settings.fogDensity = 0.1f;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    settings.fog = test.isOn;
    settings.fogMode = test.mode;
    // The camera looks from z = -10, so subtracting 10 turns a depth into the quad's z.
    const auto quad = AddQuad(Solid(Color::white()), {0, 0, test.depth - 10}, {8, 8});
    Step();
    // The depth is along the view, so the whole quad has the same fog.
    for (Vector2 point : {Vector2{0, 0}, Vector2{3.5f, -3.5f}}) {
      EXPECT_THAT(At(point.x, point.y), LooksLike({test.kept, test.kept, 1}));
    }
    EngineObject::DestroyImmediate(quad->gameObject());
  }
}

TEST_F(LightingTest, FogCoversLitSurfacesAndSpritesButNoScreenSpaceCanvas) {
  settings.fog = true;
  settings.fogMode = FogMode::Linear;
  settings.fogColor = Color::blue();
  // Starting behind the camera, so that even what is nearest would have some fog.
  settings.fogStartDistance = -20;
  // At the quad's and the sprite's depth of 10 this keeps (40 - 10) / 60 = 0.5 of the white.
  settings.fogEndDistance = 40;
  settings.ambientLight = Color::white();
  AddQuad(Material::Shared("Lit"), {-2, 2});
  const auto sprite = GameObject::Create()->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Create(Texture2D::whiteTexture(), {0, 0, 1, 1}, {0.5f, 0.5f}, 0.5f);
  sprite->transform()->setPosition({2, 2});

  // A canvas over the screen, drawn with a material for the world, and one on the camera's plane.
  const auto overlay = GameObject::Create("Overlay")->AddComponent<Canvas>();
  const auto plane = GameObject::Create("Plane")->AddComponent<Canvas>();
  plane->setRenderMode(Canvas::RenderMode::CameraPlane);
  plane->setWorldCamera(camera);
  plane->planeDistance = 15;
  for (const auto& [canvas, left] : {std::pair{overlay, 0.f}, std::pair{plane, 32.f}}) {
    const auto rect = RectTransform::Create("Box", canvas->transform());
    // Both anchors are in the lower left corner, so the offsets are plain distances from it: the
    // overlay's box takes 0 to 32 across and the plane's 32 to 64.
    rect->SetAnchors({}, {});
    rect->setOffsetMin({left, 0});
    rect->setOffsetMax({left + 32, 16});
    const auto image = rect->gameObject()->AddComponent<Image>();
    image->setColor(Color::white());
    // The same kind of material takes fog in the world, so white here shows that the canvas keeps
    // the fog off.
    if (canvas == overlay) image->setMaterial(Solid(Color::white()));
  }
  Step();

  EXPECT_THAT(At(-2, 2), LooksLike({0.5f, 0.5f, 1}));
  EXPECT_THAT(At(2, 2), LooksLike({0.5f, 0.5f, 1}));
  EXPECT_THAT(At(-2, -3), LooksLike(Color::white()));
  EXPECT_THAT(At(2, -3), LooksLike(Color::white()));
}

TEST_F(LightingTest, AmbientLightFollowsItsModeAndIntensity) {
  struct Case {
    const char* name;
    std::function<void(RenderSettings&)> setUp;
    Color top;
    Color middle;
    Color bottom;
  };
  const Color sky = {0.8f, 0, 0};
  const Color equator = {0, 0.8f, 0};
  const Color ground = {0, 0, 0.8f};
  const auto gradient = [=](RenderSettings& settings) {
    settings.ambientMode = AmbientMode::Gradient;
    settings.ambientSkyColor = sky;
    settings.ambientEquatorColor = equator;
    settings.ambientGroundColor = ground;
  };
  // The vertical part of a normal that leans by 50 degrees, about 0.77. The gradient goes from
  // equator to sky or ground by that share, so the upper quad expects about 0.61 red and 0.19
  // green, while the unturned one faces sideways and gets the pure equator colour.
  const float up = std::sin(50 * Math::kDegToRad);
  SphericalHarmonics probe;
  probe.AddAmbientLight({0.2f, 0.2f, 0.2f});
  probe.AddDirectionalLight(Vector3::up(), {0.4f, 0, 0});
  const Case cases[] = {
      {"flat",
       [](RenderSettings& settings) {
         settings.ambientLight = {0.3f, 0.6f, 0.9f};
       },
       {0.3f, 0.6f, 0.9f},
       {0.3f, 0.6f, 0.9f},
       {0.3f, 0.6f, 0.9f}},
      {"gradient", gradient, Color::Lerp(equator, sky, up), equator,
       Color::Lerp(equator, ground, up)},
      {"gradient at half intensity",
       [=](RenderSettings& settings) {
         gradient(settings);
         settings.ambientIntensity = 0.5f;
       },
       Color::Lerp(equator, sky, up) * 0.5f, equator * 0.5f,
       Color::Lerp(equator, ground, up) * 0.5f},
      {"sky without a probe",
       [=](RenderSettings& settings) {
         // Sets the three colours first and then changes the mode: without a probe the sky colour
         // lights the quads alike, whichever way they lean.
         gradient(settings);
         settings.ambientMode = AmbientMode::Skybox;
       },
       sky, sky, sky},
      {"sky with a probe",
       [=](RenderSettings& settings) {
         gradient(settings);
         settings.ambientMode = AmbientMode::Skybox;
         settings.ambientProbe = probe;
       },
       probe.Evaluate({0, up, -std::cos(50 * Math::kDegToRad)}), probe.Evaluate(Vector3::back()),
       probe.Evaluate({0, -up, -std::cos(50 * Math::kDegToRad)})},
  };
  // Turned about x, the quads' normals lean up or down.
  AddQuad(Material::Shared("Lit"), {0, 2.5f})->transform()->setEulerAngles({50, 0, 0});
  AddQuad(Material::Shared("Lit"), {0, 0});
  AddQuad(Material::Shared("Lit"), {0, -2.5f})->transform()->setEulerAngles({-50, 0, 0});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Starts from defaults, so a half intensity or a probe set by one case does not reach the
    // next; this also drops the fixture's black ambient light.
    settings = RenderSettings();
    test.setUp(settings);
    Step();
    EXPECT_THAT(At(0, 2.5f), LooksLike(test.top));
    EXPECT_THAT(At(0, 0), LooksLike(test.middle));
    EXPECT_THAT(At(0, -2.5f), LooksLike(test.bottom));
  }
}

}  // namespace
}  // namespace kr
