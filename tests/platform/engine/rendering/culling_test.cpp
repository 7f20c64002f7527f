/*
 * Culls small scenes through a RenderContext and checks which draws and lights survive, what each
 * light reaches and how its shadow casters are framed. CullingParameters start from the camera and
 * are changed before Cull; the results are then queried by a light's position in visibleLights.
 * Light index maps are set on the results first and written to a buffer afterwards.
 */
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/lighting/light.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

class CullingTest : public RenderTest {
 protected:
  static Ref<Light> AddLight(LightType type, Vector3 position, float range = 10) {
    const Ref<Light> light = GameObject::Create("Light")->AddComponent<Light>();
    light->type = type;
    light->range = range;
    light->transform()->setPosition(position);
    return light;
  }
};

TEST_F(CullingTest, TheParametersDecideWhatIsFoundAndHowFarAway) {
  AddQuad(Solid(Color::red()), {-2, 0});
  AddQuad(Solid(Color::red()), {2, 0, 30})->gameObject()->setLayer(3);
  AddQuad(Solid(Color::red()), {20, 0});  // Outside the view.
  AddLight(LightType::Directional, {});
  AddLight(LightType::Point, {0, 0, 1});
  AddLight(LightType::Point, {2, 0, 30});

  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(CullingParameters& parameters);
    int draws;
    size_t lights;
  };
  // Draws and lights are limited separately: the layer distance drops the quad at depth 30 but no
  // light. Without planes even the quad at x 20 counts. The last view spans x 16 to 24, so it
  // finds that quad alone, and the point lights, which reach x 10 and 12 at most, leave only the
  // directional one.
  const Case cases[] = {
      {"as the camera sees", [](CullingParameters&) {}, 2, 3},
      {"two lights at most", [](CullingParameters& p) { p.setMaximumVisibleLights(2); }, 2, 2},
      {"no lighting", [](CullingParameters& p) { p.cullingOptions = CullingOptions::None; }, 2, 0},
      {"layer 3 up to 20 away", [](CullingParameters& p) { p.SetLayerCullingDistance(3, 20); }, 1,
       3},
      {"no planes", [](CullingParameters& p) { p.setCullingPlaneCount(0); }, 3, 3},
      {"another view",
       [](CullingParameters& p) { p.setCullingMatrix(Matrix4x4::Ortho(16, 24, -4, 4, -20, 0)); }, 1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so one change cannot leak into the next.
    CullingParameters parameters = CullingParameters::For(camera);
    c.change(parameters);
    const CullingResults results = RenderContext().Cull(parameters);
    EXPECT_EQ(results.drawCount(), c.draws);
    EXPECT_EQ(results.visibleLights().size(), c.lights);
  }
  CullingParameters parameters;
  EXPECT_THROW(parameters.setCullingPlaneCount(7), ArgumentOutOfRangeException);
  EXPECT_THROW(parameters.setMaximumVisibleLights(-2), ArgumentOutOfRangeException);
}

TEST_F(CullingTest, VisibleLightsTellWhatTheyReachAndFrameTheirCasters) {
  AddQuad(Solid(Color::red()), {-2, 0});
  AddQuad(Solid(Color::red()), {2, 1});
  AddLight(LightType::Directional, {});
  AddLight(LightType::Point, {3, 3, 0}, 0.5f);
  AddLight(LightType::Point, {0, 0, -9.5f}, 1);
  const CullingResults results = RenderContext().Cull(CullingParameters::For(camera));
  const std::vector<VisibleLight> lights = results.visibleLights();
  ASSERT_EQ(lights.size(), 3u);

  EXPECT_EQ(lights[0].screenRect, Rect(0, 0, 1, 1));
  // The view spans -4 to 4, so a light at x 3 with range 0.5 starts at (2.5 + 4) / 8 = 0.8125 and
  // is 1 / 8 wide.
  const Rect corner = lights[1].screenRect;
  EXPECT_NEAR(corner.x, 0.8125f, 1e-4f);
  EXPECT_NEAR(corner.width, 0.125f, 1e-4f);
  EXPECT_FALSE(lights[1].intersectsNearPlane());
  EXPECT_TRUE(lights[2].intersectsNearPlane());

  Bounds casters;
  ASSERT_TRUE(results.GetShadowCasterBounds(0, casters));
  EXPECT_EQ(casters.min(), Vector3(-3, -1, 0));
  EXPECT_EQ(casters.max(), Vector3(3, 2, 0));
  EXPECT_FALSE(results.GetShadowCasterBounds(1, casters));  // It reaches neither quad.
  EXPECT_FALSE(results.GetShadowCasterBounds(3, casters));

  Matrix4x4 view;
  Matrix4x4 projection;
  ShadowSplitData split;
  ASSERT_TRUE(results.ComputeDirectionalShadowMatrices(0, 0, view, projection, split));
  // `casters` must still hold the box of light 0, so the two calls that returned false may not
  // have altered it. The small excess over 1 allows for rounding.
  for (Vector3 point : {casters.min(), casters.max(), casters.center}) {
    const Vector4 clip = projection * view * Vector4::From(point, 1);
    EXPECT_LE(std::abs(clip.x), 1.0001f);
    EXPECT_LE(std::abs(clip.y), 1.0001f);
    EXPECT_LE(std::abs(clip.z), 1.0001f);
  }
  EXPECT_EQ(split.center, casters.center);
  EXPECT_FALSE(results.ComputeSpotShadowMatrices(0, view, projection, split));

  // The map needs one entry per visible light, three here. An entry of -1 is not counted, which
  // leaves 2.
  results.SetLightIndexMap(std::vector{2, -1, 0});
  EXPECT_EQ(results.GetLightIndexCount(), 2);
  EXPECT_THROW(results.SetLightIndexMap(std::vector{0}), ArgumentException);

  // The lists that the maps describe land in a buffer, lights first: no probe is in view here.
  const auto buffer = New<GraphicsBuffer>(4, 4);
  results.FillLightAndReflectionProbeIndices(buffer);
  std::array<int32_t, 4> written = {};
  buffer->Read(std::as_writable_bytes(std::span(written)));
  EXPECT_THAT(written, testing::ElementsAre(2, -1, 0, 0));
  // Setting so large an index is accepted; it is refused only when the lists have to fit the
  // four-element buffer.
  results.SetLightIndexMap(std::vector{0, 1, 1 << 30});
  EXPECT_THROW(results.FillLightAndReflectionProbeIndices(buffer), ArgumentException);
  // The map still holds that index, so the null check has to come before the size check.
  EXPECT_THROW(results.FillLightAndReflectionProbeIndices(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace kr
