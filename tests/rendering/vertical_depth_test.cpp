/*
 * Renders two floors from above into a depth texture and turns its texels back into heights, once
 * through the component and once through the renderer feature. Both publish their result as shader
 * globals, which HeightAt reads, so it measures whatever was published last. The floors are built
 * before a test body runs, and AddData hands them to the component as its targets.
 */
#include "feature_test.h"
#include "rendering/vertical_depth/vertical_depth_data.h"
#include "rendering/vertical_depth/vertical_depth_renderer_feature.h"

namespace kr {

namespace {

/// Two floors side by side, at heights 1 and 3, which cover x from -4 to 4 and z from -1 to 1.
class VerticalDepthTest : public FeatureTest {
 protected:
  // Turned by 90 degrees about x, the quad lies flat, and its local y runs along the world's z.
  // Its colour pass writes the depth, so a colour target can be read like a depth one.
  static Ref<GameObject> AddFloor(float x, float height) {
    const Ref<Material> depthAsColor = Custom(
        "@pass DefaultUnlit\n@fragment\nvoid main() { kr_Output = vec4(gl_FragCoord.z); }\n"
        "@pass DepthOnly\n@colormask None");
    const Ref<GameObject> floor = AddQuad(depthAsColor, {x, height, 0}, {4, 2})->gameObject();
    floor->transform()->setEulerAngles({90, 0, 0});
    return floor;
  }

  // The camera has to be a child of the component's object; without it the component makes no
  // texture.
  Ref<VerticalDepthData> AddData(bool withCamera = true) {
    const Ref<GameObject> object = GameObject::Create();
    if (withCamera)
      GameObject::Create()->AddComponent<Camera>()->transform()->SetParent(object->transform());
    return object->AddComponent<VerticalDepthData>([&](VerticalDepthData& added) {
      added.targets = floors;
      added.overrideTopY = added.overrideBottomY = true;
      added.topY = 4;
      added.bottomY = 0;
      // The floors cover 8 by 2, so the longer side gets 66 texels and the shorter 66 / 4 = 16.5,
      // cut to 16.
      added.textureMaxResolution = 66;
    });
  }

  /// As a shader would work it out.
  static float HeightAt(float x) {
    // x holds the left edge of the covered ground and z its width. Depth 0 stands for the top at 4
    // and depth 1 for the bottom at 0, so a texel of 0.75 gives 4 - 3 = 1.
    const Vector4 ground = Shader::globals().GetVector("_VerticalDepthTextureParameter");
    const auto map = Cast<RenderTexture>(Global("_VerticalDepthTexture"));
    const int column = static_cast<int>((x - ground.x) / ground.z * map->width());
    return Math::Lerp(4, 0, Texel(map, column, map->height() / 2).r);
  }

  ListRef<Ref<GameObject>> floors = List<Ref<GameObject>>::Of({AddFloor(-2, 1), AddFloor(2, 3)});
};

TEST_F(VerticalDepthTest, TheComponentTellsHeightsApartAndDrawsOncePerMove) {
  const Ref<VerticalDepthData> heights = AddData();
  ShowGlobal("_VerticalDepthTexture");
  Step();
  EXPECT_NEAR(HeightAt(-2), 1, 0.05);
  EXPECT_NEAR(HeightAt(2), 3, 0.05);
  EXPECT_EQ(heights->texture()->width(), 66);
  EXPECT_EQ(heights->texture()->height(), 16);

  floors[0]->transform()->setPosition({-2, 2, 0});
  Step();
  // Moving a floor does not cause a new drawing, so the texture still holds the old height.
  EXPECT_NEAR(HeightAt(-2), 1, 0.05);
  heights->transform()->setPosition({1, 1, 1});
  // Two frames pass, but the one move of the component may be logged only once.
  Step(2);
  EXPECT_NEAR(HeightAt(-2), 2, 0.05);
  EXPECT_EQ(log.Count("transform changed"), 1);
}

TEST_F(VerticalDepthTest, TheLongerSideGetsTheResolutionAndTheBoundsGiveTheHeights) {
  const Ref<VerticalDepthData> heights = AddData();
  heights->overrideTopY = heights->overrideBottomY = false;
  heights->textureMaxResolution = 256;
  const struct {
    Vector2 size;
    // 256 * 10 / 40 = 64, and 256 * 12 / 40 = 76.8 is cut to 76. The last would give 2.56, but 4
    // is expected.
    int width, height;
  } cases[] = {{{40, 10}, 256, 64}, {{12, 40}, 76, 256}, {{10, 1000}, 4, 256}};
  for (const auto& [size, width, height] : cases) {
    SCOPED_TRACE(testing::Message() << size.x << " by " << size.y);
    for (const Ref<GameObject>& floor : floors) {
      floor->transform()->setLocalScale({size.x, size.y, 1});
      // Both floors share a centre, so their common bounds are exactly one scaled floor, while
      // their heights stay 1 and 3.
      floor->transform()->setPosition({0, floor->transform()->position().y, 0});
    }
    // Called directly, since changes to the floors alone are not noticed.
    heights->UpdateRenderingSetting();
    EXPECT_EQ(heights->texture()->width(), width);
    EXPECT_EQ(heights->texture()->height(), height);
    const Vector4 range = Shader::globals().GetVector("_VerticalDepthParameter");
    EXPECT_NEAR(range.x, 3, 1e-4f);
    EXPECT_NEAR(range.y, 1, 1e-4f);
    EXPECT_EQ(range.z, range.x);
    EXPECT_EQ(range.w, range.y);
  }
}

TEST_F(VerticalDepthTest, WithoutACameraNothingIsMadeAndASurvivorPublishesAgain) {
  EXPECT_EQ(AddData(false)->texture(), nullptr);
  const Ref<VerticalDepthData> survivor = AddData();
  // The destroyed component was the last one added, so the survivor has to put its own texture
  // back into the global.
  EngineObject::DestroyImmediate(AddData()->gameObject());
  Step();
  EXPECT_EQ(Global("_VerticalDepthTexture"), survivor->texture());
  EXPECT_NEAR(HeightAt(2), 3, 0.05);
}

TEST_F(VerticalDepthTest, TheFeatureDrawsOnceAndLeavesTheCameraItsView) {
  const Ref<Camera> above = AddData()->verticalDepthCamera;
  // Switched off, so that it does not render by itself and the feature alone uses it.
  above->setEnabled(false);
  const auto feature = AddFeature<VerticalDepthRendererFeature>([&](auto& added) {
    added.layerMask = -1;
    added.verticalDepthCamera = above;
    added.rtDepth = New<RenderTexture>(32, 8, 24, RenderTextureFormat::Depth);
    added.rtColor = New<RenderTexture>(32, 8, 0);
  });
  // Visible to the main camera only if the feature gives it back its own view after drawing from
  // above.
  AddQuad(Solid(Color::green()), {0, -2, 0});
  Step();
  EXPECT_EQ(Global("_VerticalDepthTexture"), feature->rtColor);
  EXPECT_NEAR(HeightAt(-2), 1, 0.05);
  EXPECT_NEAR(HeightAt(2), 3, 0.05);
  EXPECT_THAT(At(0, -2), LooksLike(Color::green()));
  // The feature switches itself off once it has drawn.
  EXPECT_FALSE(feature->isActive());
}

}  // namespace

}  // namespace kr
