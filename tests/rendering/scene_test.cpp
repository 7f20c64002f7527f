#include "feature_test.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "rendering/scene/custom_trail_renderer.h"
#include "rendering/scene/frustum_culling.h"
#include "rendering/scene/previewable_gradient.h"
#include "rendering/scene/render_settings_asset.h"
#include "rendering/scene/trail_renderer_restrict.h"
#include "rendering/util/bounds_utilities.h"
#include "rendering/util/game_object_extensions.h"
#include "rendering/util/texture_utilities.h"
#include "rendering/water/wind_wave_motion_data.h"

namespace kr {

namespace {

using SceneTest = FeatureTest;

TEST_F(SceneTest, ComponentsAreRemovedAfterTheyWereShown) {
  const Ref<Renderer> renderer = AddQuad(nullptr);
  int shownAlive = 0;
  GameObjectExtensions::RemoveAllComponents<Renderer>(
      *renderer->gameObject(), true, [&](const Ref<Renderer>& shown) { shownAlive += !!shown; });
  EXPECT_EQ(shownAlive, 1);
  EXPECT_EQ(renderer, nullptr);
}

TEST_F(SceneTest, AnObjectWithoutRenderersWidensBoundsToTheOrigin) {
  const auto objects = List<Ref<GameObject>>::Of({AddQuad(nullptr, {5, 5, 0})->gameObject()});
  EXPECT_EQ(BoundsUtilities::CalculateBounds(objects).min(), (Vector3{4, 4, 0}));
  objects->Add(GameObject::Create());
  EXPECT_EQ(BoundsUtilities::CalculateBounds(objects).min(), Vector3::zero());
}

TEST_F(SceneTest, ASavedGradientNeverReachesItsLastColour) {
  const auto gradient = GameObject::Create()->AddComponent<PreviewableGradient>();
  gradient->Save();
  ExpectOneFailure("文件名不能为空");

  gradient->directory = data / "made";
  gradient->filename = "ramp.png";
  gradient->textureSize = {4, 2};
  gradient->Save();
  Ref<Texture2D> loaded;
  TextureUtilities::LoadTexture(data / "made/ramp.png", loaded);
  EXPECT_THAT(loaded->GetPixel(3, 1), LooksLike({0.75f, 0.75f, 0.75f}));
}

TEST_F(SceneTest, ATrailAppearsAfterThreeSmallStepsAndDissolvesAtRest) {
  const Ref<GameObject> object = GameObject::Create();
  const auto trail = object->AddComponent<TrailRenderer>();
  trail->time = 1;
  object->AddComponent<TrailRendererRestrict>();
  object->AddComponent<CustomTrailRenderer>();
  for (const float step : {1.f, 4.f, 0.f, 1.f, 1.f}) {
    EXPECT_FALSE(trail->enabled());
    object->transform()->Translate({step, 0, 0});
    Step();
  }
  EXPECT_TRUE(trail->enabled());

  StepSeconds(0.25);
  const auto block = New<MaterialPropertyBlock>();
  trail->GetPropertyBlock(block);
  EXPECT_EQ(block->GetFloat("_DissolveOffset"), 0.75f);
}

TEST_F(SceneTest, AMeshThatItsShaderMovesIntoViewCanBeKeptFromCulling) {
  const Ref<Material> moved = Custom(
      "@pass DefaultUnlit\n@vertex\nvoid main() { StandardVertex(kr_Position - vec3(10, 0, 0)); }\n"
      "@fragment\nvoid main() { kr_Output = vec4(1.0); }");
  const auto culling = AddQuad(moved, {20, 0, 0})->gameObject()->AddComponent<FrustumCulling>();
  for (const bool culled : {false, true}) {
    culling->enable = culled;
    culling->OnStateChanged();
    Step();
    EXPECT_THAT(At(0, 0), LooksLike(culled ? Color::black() : Color::white()));
  }
}

TEST_F(SceneTest, TheRemainingWaveDataPublishesWhenAnotherIsDestroyed) {
  const auto first = GameObject::Create()->AddComponent<WindWaveMotionData>();
  EngineObject::DestroyImmediate(GameObject::Create()->AddComponent<WindWaveMotionData>());
  EXPECT_NE(Global("_WaveShape"), nullptr);
  EXPECT_EQ(Global("_WaveShape"), first->waveShapeTexture->texture);
  EXPECT_EQ(log.Count("invoke Init"), 1);
}

TEST_F(SceneTest, ACopyOfStoredRenderSettingsRestoresThem) {
  const auto stored = GameObject::Create()->AddComponent<RenderSettingsAsset>();
  RenderSettings::Get().fogDensity = 0.25f;
  stored->Store();
  RenderSettings::Get().fogDensity = 1;
  EngineObject::Instantiate(stored);
  EXPECT_EQ(RenderSettings::Get().fogDensity, 0.25f);
}

}  // namespace

}  // namespace kr
