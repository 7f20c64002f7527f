#include "feature_test.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/application.h"
#include "rendering/scene/custom_trail_renderer.h"
#include "rendering/scene/frustum_culling.h"
#include "rendering/scene/object_counter.h"
#include "rendering/scene/previewable_gradient.h"
#include "rendering/scene/render_settings_asset.h"
#include "rendering/scene/renderer_sorting.h"
#include "rendering/scene/terrain_component.h"
#include "rendering/scene/terrain_foliage_fx_field.h"
#include "rendering/scene/trail_renderer_restrict.h"
#include "rendering/util/bounds_utilities.h"
#include "rendering/util/game_object_extensions.h"
#include "rendering/util/render_pipeline_callback.h"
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

TEST_F(SceneTest, TheFoliageFieldLiesTurnedAboutItsObjectAndDimsWhenDisabled) {
  // Dark on its left, light on its right, as the field sees them.
  const auto field = New<Texture2D>(2, 1);
  field->SetPixel(0, 0, Color::black());
  field->SetPixel(1, 0, Color::white());
  field->Apply();
  field->setFilterMode(FilterMode::Point);
  field->setWrapMode(TextureWrapMode::Clamp);
  AddQuad(Shading("DefaultUnlit",
                  "uniform sampler2D _GlobalTerrainFoliageFxFieldTex;\n"
                  "uniform mat4 _GlobalPlaneFieldWorldToLocalMatrix;\n"
                  "uniform float _GlobalPlaneFieldSize, _GlobalPlaneFieldValueOffset,\n"
                  "    _GlobalPlaneFieldValueScale;",
                  "vec4(vec3(texture(_GlobalTerrainFoliageFxFieldTex,\n"
                  "    (_GlobalPlaneFieldWorldToLocalMatrix * vec4(worldPosition, 1.0)).xz /\n"
                  "    _GlobalPlaneFieldSize + 0.5).r * _GlobalPlaneFieldValueScale +\n"
                  "    _GlobalPlaneFieldValueOffset), 1.0)"),
          {}, {8, 8});
  const Ref<GameObject> object = GameObject::Create();
  object->transform()->setPosition({1, 0, 0});
  const auto foliage =
      object->AddComponent<TerrainFoliageFxField>([&](TerrainFoliageFxField& added) {
        added.fieldTex = field;
        added.fieldSize = 4;
        added.brightnessTexValueScale = 0.5f;
        added.brightnessOffset = 0.25f;
      });
  Step();
  EXPECT_THAT(At(0, 0), LooksLike({0.75f, 0.75f, 0.75f}));
  EXPECT_THAT(At(2, 0), LooksLike({0.25f, 0.25f, 0.25f}));
  EXPECT_EQ(Global("_GlobalGrassGradientTex"), Texture2D::whiteTexture());

  foliage->grassGradientTex = field;
  foliage->enableGrassGradient = true;
  Step();
  EXPECT_EQ(Global("_GlobalGrassGradientTex"), field);
  foliage->setEnabled(false);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));
  EXPECT_EQ(Global("_GlobalGrassGradientTex"), Texture2D::whiteTexture());
}

TEST_F(SceneTest, InTheEditorTheFoliageFieldTakesThePaintedTextureAndThePlanesShape) {
  Application::setEditor(true);
  const Ref<Texture> painted = Texture2D::whiteTexture();
  const Ref<Material> plane = Solid(Color::white());
  plane->SetTexture("_BaseMap", painted);
  const auto foliage = AddQuad(plane)->gameObject()->AddComponent<TerrainFoliageFxField>();
  Step();
  EXPECT_EQ(foliage->fieldTex, painted);
  EXPECT_EQ(foliage->fieldSize, TerrainFoliageFxField::kPlaneSize);
  EXPECT_NEAR(foliage->transform()->localEulerAngles().y, 180, 1e-3f);
  Application::setEditor(false);
}

TEST_F(SceneTest, ATerrainTakesItsStepCountFromItsMaterialOnceThenWritesItsOwn) {
  const Ref<Material> material = Solid(Color::white());
  material->SetInt("_RayMarchingStepCount", 12);
  const auto terrain = AddQuad(material)->gameObject()->AddComponent<TerrainComponent>();
  terrain->step = 3;
  Step();
  EXPECT_EQ(terrain->step, 12);
  terrain->step = 7;
  Step();
  EXPECT_EQ(material->GetInt("_RayMarchingStepCount"), 7);
}

TEST_F(SceneTest, TheSortingOfARendererIsSetWhenEnabled) {
  const Ref<MeshRenderer> renderer = AddQuad(nullptr);
  renderer->gameObject()->AddComponent<RendererSorting>([](RendererSorting& sorting) {
    sorting.sortingOrder = 5;
    sorting.sortingLayerId = 9;
  });
  EXPECT_EQ(renderer->sortingOrder, 5);
  EXPECT_EQ(renderer->sortingLayerId, 9);
}

TEST_F(SceneTest, ADisabledPipelineCallbackRelaysNothing) {
  const auto relay = GameObject::Create()->AddComponent<RenderPipelineCallback>();
  int begun = 0;
  int ended = 0;
  relay->actionBeginCameraRendering += [&](RenderContext, const Ref<Camera>&) { ++begun; };
  relay->actionEndCameraRendering += [&](RenderContext, const Ref<Camera>&) { ++ended; };
  Step();
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(ended, 1);
  relay->setEnabled(false);
  Step();
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(ended, 1);
}

TEST_F(SceneTest, ARenderedPictureReadBackKeepsItsPixelsAndIsClamped) {
  AddQuad(Solid(Color::green()), {2, 0, 0}, {4, 8});
  camera->targetTexture = New<RenderTexture>(8, 4, 16);
  Step();
  const Ref<Texture2D> copy =
      TextureUtilities::RenderTextureToTexture2D(camera->targetTexture, PixelFormat::RGBA8);
  EXPECT_EQ(copy->width(), 8);
  EXPECT_EQ(copy->height(), 4);
  EXPECT_THAT(copy->GetPixel(1, 2), LooksLike(Color::black()));
  EXPECT_THAT(copy->GetPixel(5, 2), LooksLike(Color::green()));
  EXPECT_EQ(copy->wrapMode(), TextureWrapMode::Clamp);
}

TEST_F(SceneTest, TheObjectCounterTellsActiveMeshesFromAll) {
  const Ref<GameObject> root = AddQuad(nullptr)->gameObject();
  const Ref<GameObject> hidden = AddQuad(nullptr)->gameObject();
  hidden->transform()->SetParent(root->transform());
  hidden->SetActive(false);
  GameObject::Create()->AddComponent<MeshFilter>()->transform()->SetParent(root->transform());
  root->AddComponent<ObjectCounter>()->Count();
  EXPECT_TRUE(log.Contains("active mesh filter count:2, vertex count:4"));
  EXPECT_TRUE(log.Contains("all mesh filter count:3, vertex count:8"));
}

}  // namespace

}  // namespace kr
