/*
 * Drives value-setting components in small rendered scenes and reads back what they left on
 * renderers, materials, lightmaps and pixels. The usual path is to add a component, fill its
 * fields, step some frames, then compare a renderer's property block or material with figures
 * worked out by hand. Much of each check depends on when it is made, since some components write
 * once, others again on later frames, and others on being enabled or destroyed. The pack loader
 * tests add a resource bundle and a scheduler, which must be in place before the first step, and
 * judge the result by the colours on screen.
 */
#include <gmock/gmock.h>

#include <array>

#include "base/array.h"
#include "base/list.h"
#include "framework/components/atlas/unit_plate.h"
#include "framework/components/lightmaps/lightmap_auto_setter.h"
#include "framework/components/lightmaps/modify_lightmapping.h"
#include "framework/components/lightmaps/renderer_lightmap_param_setter.h"
#include "framework/components/materials/uv_animation.h"
#include "framework/components/meshes/mesh_resource_pack_loader.h"
#include "framework/components/particles/particle_shader_adjust_color.h"
#include "framework/components/particles/particle_shader_batch_adjust_color.h"
#include "framework/components/particles/scale_particles.h"
#include "framework/core/resources/asset_db_init_config.h"
#include "framework/core/resources/resource_facade.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/particles/particle_renderer.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/lighting/lightmaps.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/engine_object.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

using dapple2d::UnitPlate;
using testing::ElementsAre;

class RendererValuesTest : public RenderTest {
 protected:
  // The block is a new one on each call and is filled from the renderer at that moment, so a test
  // calls this again after a step to see the newer values.
  static Ref<MaterialPropertyBlock> BlockOf(const Ref<Renderer>& renderer) {
    const auto block = New<MaterialPropertyBlock>();
    renderer->GetPropertyBlock(block);
    return block;
  }

  // The filter and the renderer go on before the plate, and tests get them back from the plate
  // with GetComponent. The local `object` hides the fixture's member, so every plate has a game
  // object of its own.
  static Ref<UnitPlate> AddPlate() {
    const Ref<GameObject> object = GameObject::Create("plate");
    object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>();
    return object->AddComponent<UnitPlate>();
  }

  // GoogleTest builds a fixture for each test, so this object starts bare every time and
  // components added to it do not reach the next test.
  const Ref<GameObject> object = GameObject::Create();
};

TEST_F(RendererValuesTest, PlatesShareOneQuadAndKeepTheirOwnValues) {
  const Ref<UnitPlate> first = AddPlate();
  const Ref<UnitPlate> second = AddPlate();
  const Ref<Mesh> quad = first->GetComponent<MeshFilter>()->sharedMesh();
  EXPECT_EQ(second->GetComponent<MeshFilter>()->sharedMesh(), quad);
  // Two triangles, (0, 2, 1) and (2, 3, 1), share the edge between vertices 1 and 2. The bounds
  // are 2 by 2 and flat.
  EXPECT_THAT(quad->GetIndices(0), ElementsAre(0, 2, 1, 2, 3, 1));
  EXPECT_EQ(quad->bounds().size(), (Vector3{2, 2, 0}));

  // A value that the plate does not own survives its writes.
  const Ref<MeshRenderer> renderer = first->GetComponent<MeshRenderer>();
  const auto own = New<MaterialPropertyBlock>();
  own->SetFloat("_Other", 7);
  renderer->SetPropertyBlock(own);

  // Half a second passes before Init and another half before SetValue. The time stamp in
  // `_Health`.w is thus about 1 if SetValue wrote it and about 0.5 if it were left from Init,
  // which is what the bound of 0.9 below tells apart.
  StepSeconds(0.5);
  first->Init(80, 20, 1.5f, 0.25f, Color::red());
  second->Init(10, 0, 3, 1, Color::green());
  StepSeconds(0.5);
  first->SetValue(60, 5, 0.75f);
  const Ref<MaterialPropertyBlock> values = BlockOf(renderer);
  // The rectangle and the colour come from Init and must outlast SetValue, which replaces the
  // three health numbers and the time.
  EXPECT_EQ(values->GetVector("_Rect"), (Vector4{1.5f, 0.25f, 0, 0}));
  EXPECT_EQ(values->GetColor("_HPColor"), Color::red());
  const Vector4 health = values->GetVector("_Health");
  EXPECT_EQ(health.x, 60);
  EXPECT_EQ(health.y, 5);
  EXPECT_EQ(health.z, 0.75f);
  EXPECT_NEAR(health.w, Time::timeSinceLevelLoad(), 1e-4);
  EXPECT_GT(health.w, 0.9f);
  EXPECT_EQ(values->GetFloat("_Other"), 7);

  // The plates share a mesh but not a block: the second still has its own Init values after
  // SetValue on the first.
  const Ref<MaterialPropertyBlock> others = BlockOf(second->GetComponent<MeshRenderer>());
  EXPECT_EQ(others->GetVector("_Rect"), (Vector4{3, 1, 0, 0}));
  EXPECT_EQ(others->GetColor("_HPColor"), Color::green());
  EXPECT_EQ(others->GetVector("_Health").x, 10);
  EXPECT_EQ(others->GetVector("_Health").z, 0);  // Init shows no flash.
}

TEST_F(RendererValuesTest, ATextureScrollsAtMostAFrameOfAThirtiethAtATimeAndWraps) {
  // Opposite speeds on the two axes let one expected number check both, with its sign turned for
  // the second. They also show that wrapping keeps the sign: a negative offset goes back towards
  // zero from below.
  const Ref<MeshRenderer> renderer = AddQuad(Solid(Color::white()));
  const auto scroll = renderer->gameObject()->AddComponent<UVAnimation>();
  scroll->x1speed = 0.5f;
  scroll->y1speed = -0.5f;
  scroll->tilingX = 2;
  const auto offset = [&] { return BlockOf(renderer)->GetVector("_MainTex_ST"); };

  // A thirtieth of a second is just over the most that a frame counts for.
  for (const auto& [frames, expected] : {std::pair{30, 0.4995f}, {30, 0.999f}, {1, 0.01565f}}) {
    Step(frames, 1.0 / 30);
    EXPECT_NEAR(offset().z, expected, 1e-4) << frames;
    EXPECT_NEAR(offset().w, -expected, 1e-4) << frames;
  }
  // The block's vector holds the tiling in x and y and the offset in z and w. The y tiling was not
  // set above and reads 1.
  EXPECT_EQ(offset().x, 2);
  EXPECT_EQ(offset().y, 1);

  const float before = offset().z;
  // Four frames of a quarter second would move the texture by 0.5 if counted in full. Capped, they
  // move it by 4 * 0.01665 = 0.0666, from about 0.0157 to 0.0823, so no wrap enters the sum.
  Step(4, 0.25);
  EXPECT_NEAR(offset().z, before + 4 * 0.0333f * 0.5f, 1e-4);
}

TEST_F(RendererValuesTest, LightmapsAreInstalledAndTakenInTurn) {
  const auto map = [](int side) { return New<Texture2D>(side, side); };
  const auto first = Array<Ref<Texture2D>>::Of({map(1), map(2)});
  const auto second = Array<Ref<Texture2D>>::Of({map(3)});
  // The mode starts as Directional so that NonDirectional after the step can only come from the
  // components.
  Lightmaps::setMode(LightmapMode::Directional);
  object->AddComponent<LightmapAutoSetter>()->lightmaps = second;
  const auto modify = object->AddComponent<ModifyLightmapping>([&](ModifyLightmapping& modify) {
    modify.lightMappingList0 = first;
    modify.lightMappingList1 = second;
  });
  // One map is the length of `second`. Starting from there, the first message below must bring in
  // the list of two, which shows that the turn begins with list 0.
  Step();
  EXPECT_EQ(Lightmaps::mode(), LightmapMode::NonDirectional);
  EXPECT_THAT(Lightmaps::all(), testing::SizeIs(1));

  for (const int count : {2, 1, 2}) {
    // The method is called by its name as text. Each call swaps the lists, so the counts go 2, 1,
    // 2, and the first texture is compared by pointer to tell which list is installed.
    object->SendMessage("Modify");
    EXPECT_THAT(Lightmaps::all(), testing::SizeIs(count));
    EXPECT_EQ(Lightmaps::ColorAt(0), (count == 2 ? first : second)[0].get());
  }

  // A renderer takes its place in a lightmap at every enabling.
  const Ref<MeshRenderer> renderer = AddQuad(Solid(Color::white()));
  const auto setter = object->AddComponent<RendererLightmapParamSetter>([&](auto& setter) {
    setter.targetRenderer = renderer;
    setter.lightmapIndex = 1;
    setter.lightmapParam = {0.5f, 0.5f, 0.25f, 0};
  });
  Step();
  EXPECT_EQ(renderer->lightmapIndex, 1);
  // No frame is stepped between enabling and the checks, so the new index has to be written by the
  // enabling itself and not by a later update.
  setter->setEnabled(false);
  setter->lightmapIndex = 0;
  setter->setEnabled(true);
  EXPECT_EQ(renderer->lightmapIndex, 0);
  EXPECT_EQ(renderer->lightmapScaleOffset, (Vector4{0.5f, 0.5f, 0.25f, 0}));
}

TEST_F(RendererValuesTest, ATintIsWrittenOnceOrEveryFrame) {
  // Each quad gets a material of its own, and the tints are read from the property blocks, so the
  // two components cannot affect each other's result.
  const Ref<MeshRenderer> once = AddQuad(Solid(Color::white()));
  const Ref<MeshRenderer> always = AddQuad(Solid(Color::white()));
  const auto tintOnce = once->gameObject()->AddComponent<ParticleShaderAdjustColor>();
  tintOnce->updateColorOnce = true;
  tintOnce->color = Color::red();
  const auto tintAlways = always->gameObject()->AddComponent<ParticleShaderAdjustColor>();
  tintAlways->colorStrength = 2;
  Step();
  EXPECT_EQ(BlockOf(once)->GetColor("_TintColor"), Color::red());
  EXPECT_EQ(BlockOf(always)->GetColor("_TintColor"), Color::white());
  EXPECT_EQ(BlockOf(always)->GetFloat("_ColorStrength"), 2);
  // The component switches itself off after its single write. That is why the change to blue below
  // reaches the other quad and leaves this one red.
  EXPECT_FALSE(tintOnce->enabled());

  tintOnce->color = Color::blue();
  tintAlways->color = Color::blue();
  Step();
  EXPECT_EQ(BlockOf(once)->GetColor("_TintColor"), Color::red());
  EXPECT_EQ(BlockOf(always)->GetColor("_TintColor"), Color::blue());
}

TEST_F(RendererValuesTest, ABatchTintHidesItsRenderersUntilItHasACopyToShow) {
  const Ref<Material> shared = Solid(Color::white());
  shared->SetColor("_TintColor", Color::yellow());
  shared->SetFloat("_ColorStrength", 3);
  const Ref<MeshRenderer> renderers[] = {AddQuad(shared, {-2, 0, 0}), AddQuad(shared, {2, 0, 0})};
  // The empty entry stands between two real ones, so the component has to pass over it and still
  // reach the last renderer.
  const auto group = Array<Ref<Renderer>>::Of({renderers[0], nullptr, renderers[1]});

  const auto without = object->AddComponent<ParticleShaderBatchAdjustColor>(
      [&](ParticleShaderBatchAdjustColor& tint) { tint.renderers = group; });
  // With no shared material set there is nothing to copy, so the renderers are switched off and
  // lose the material they had.
  Step();
  for (const auto& renderer : renderers) {
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(renderer->sharedMaterial());
  }
  // The first component goes before the second comes, so only one drives the group. It leaves the
  // renderers off and without a material, so the second has to switch them on again as well as
  // give them its copy.
  EngineObject::DestroyImmediate(without);

  const auto tint = object->AddComponent<ParticleShaderBatchAdjustColor>(
      [&](ParticleShaderBatchAdjustColor& tint) {
        tint.renderers = group;
        tint.sharedMaterial = shared;
        tint.color = Color::red();  // The shared material's tint replaces it.
      });
  Step();
  // One copy serves the whole group. The assertion ends the test if there is none, because the
  // lines below read through it.
  const Ref<Material> copy = renderers[0]->sharedMaterial();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, shared);
  EXPECT_EQ(renderers[1]->sharedMaterial(), copy);
  EXPECT_TRUE(renderers[1]->enabled());
  EXPECT_EQ(tint->color, Color::yellow());
  EXPECT_EQ(tint->colorStrength, 3);

  // A later colour goes into the copy alone. The shared material keeps its yellow, so anything
  // else drawn with it is not tinted.
  tint->color = Color::cyan();
  Step();
  EXPECT_EQ(copy->GetColor("_TintColor"), Color::cyan());
  EXPECT_EQ(shared->GetColor("_TintColor"), Color::yellow());

  EngineObject::DestroyImmediate(tint);
  // The renderers let go of the copy at once, but the copy itself is looked at only after a frame.
  // `copy` is const and was not empty above, so it can test false only because its material has
  // been destroyed.
  EXPECT_FALSE(renderers[0]->sharedMaterial());
  Step();
  EXPECT_FALSE(copy);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST_F(RendererValuesTest, ScaledParticlesGrowByTheLengthOfTheirScale) {
  const auto system = object->AddComponent<ParticleSystem>();
  const auto renderer = object->AddComponent<ParticleRenderer>();
  system->main.startSize = 0.5f;
  renderer->velocityScale = 1;
  const Ref<GameObject> active = GameObject::Create("active");
  const Ref<GameObject> hidden = GameObject::Create("hidden");
  // Both children are in place, and one is already inactive, before the scaling component is added
  // below.
  for (const auto& child : {active, hidden}) {
    child->transform()->SetParent(object->transform());
    child->AddComponent<ParticleSystem>()->main.startSize = 2.f;
  }
  hidden->SetActive(false);

  object->AddComponent<ScaleParticles>([](ScaleParticles& scale) { scale.scaleSize = 2; });
  Step();
  constexpr float kLength = 3.4641016f;  // Of (2, 2, 2).
  EXPECT_EQ(object->transform()->localScale(), (Vector3{2, 2, 2}));
  // The factor is the length of the scale vector, the root of 2*2 + 2*2 + 2*2, and not the scale
  // of 2 itself. The size of 0.5 thus becomes about 1.732, and the active child's 2 becomes about
  // 6.928.
  EXPECT_FLOAT_EQ(system->main.startSize.scale(), 0.5f * kLength);
  EXPECT_FLOAT_EQ(renderer->lengthScale, 2 * kLength);
  EXPECT_FLOAT_EQ(renderer->velocityScale, kLength);
  EXPECT_FLOAT_EQ(active->GetComponent<ParticleSystem>()->main.startSize.scale(), 2 * kLength);
  // The inactive child keeps its size of 2, as its particle system is passed over.
  EXPECT_EQ(hidden->GetComponent<ParticleSystem>()->main.startSize.scale(), 2);
}

/// Packs among the package's resources, loaded through the resource facade.
class PackLoaderTest : public RendererValuesTest {
 protected:
  PackLoaderTest() {
    // The files are written and the scheduler exists before the facade is initialized, so whatever
    // it looks up is already there. The text file is a resource that can be found but is not a
    // pack.
    WriteBuiltIn({{"packs/red.asset", Pack("[1, 0, 0, 1]")},
                  {"packs/green.asset", Pack("[0, 1, 0, 1]")},
                  {"packs/words.txt", "not a pack"}});
    GameObject::Create()->AddComponent<GlobalScheduler>();
    ResourceFacade::instance()->Initialize(New<AssetDBInitConfig>("", "", 1, 0));
  }

  // `color` is pasted into JSON as it stands, so it must be the text of an array such as "[1, 0,
  // 0, 1]". The mesh is a square from -1 to 1 made of two triangles.
  static std::string Pack(std::string_view color) {
    return std::string(R"({"$type": "MeshResourcePack",
        "mat": {"shader": "Unlit", "properties": {"_Color": )") +
           std::string(color) + R"(}},
        "mesh": {"vertices": [[-1, -1, 0], [-1, 1, 0], [1, -1, 0], [1, 1, 0]],
                 "triangles": [0, 1, 2, 2, 1, 3]}})";
  }

  void WriteBuiltIn(const BundleFile::Contents& contents) const {
    package.Write(std::string(BuiltInResources::kFileName), BundleFile::Pack(contents));
  }

  /// One unlit renderer without a mesh, in the group.
  static Ref<MeshRenderer> AddEmpty(ListRef<Ref<MeshRenderer>>& group, Vector3 place) {
    // The quad is blue and then loses its mesh, so it shows nothing by itself. A red or green
    // pixel therefore proves that the pack gave both the mesh and the material. The group's list
    // must exist before this is called.
    const Ref<MeshRenderer> renderer = AddQuad(Solid(Color::blue()), place, {1, 1});
    renderer->GetComponent<MeshFilter>()->setSharedMesh(nullptr);
    group->Add(renderer);
    return renderer;
  }
};

TEST_F(PackLoaderTest, GroupsArePaintedInOneGoAndOnesWithoutAPackAreLeft) {
  std::array<MeshResourcePackLoader::PackGroup, 4> groups;
  // The two paths that give no pack stand between the two that do, so a loader that stopped at the
  // first failure would leave the green group unpainted. The paths leave out the file extension.
  const std::string paths[] = {"packs/red", "packs/missing", "packs/words", "packs/green"};
  const float places[] = {-3, -1, 1, 3};
  for (int i = 0; i < 4; ++i) {
    groups[i].renderers = New<List<Ref<MeshRenderer>>>();
    groups[i].resPackPath = paths[i];
    AddEmpty(groups[i].renderers, {places[i], 2, 0});
    AddEmpty(groups[i].renderers, {places[i], -2, 0});
  }
  const auto loader =
      object->AddComponent<MeshResourcePackLoader>([&](MeshResourcePackLoader& loader) {
        loader.packGroups = Array<MeshResourcePackLoader::PackGroup>::Of(groups);
      });
  // A single frame has to be enough for every group, after which the loader switches itself off.
  Step();
  EXPECT_FALSE(loader->enabled());
  // Each group has one renderer above and one below the middle, so both rows show that a pack
  // reaches the whole group and not just its first member.
  for (const float y : {2.f, -2.f}) {
    EXPECT_THAT(At(-3, y), LooksLike(Color::red()));
    EXPECT_THAT(At(-1, y), LooksLike(Color::black()));
    EXPECT_THAT(At(1, y), LooksLike(Color::black()));
    EXPECT_THAT(At(3, y), LooksLike(Color::green()));
  }

  // A loader with no groups set must also finish and switch itself off.
  const auto empty = GameObject::Create()->AddComponent<MeshResourcePackLoader>();
  Step();
  EXPECT_FALSE(empty->enabled());
}

}  // namespace
}  // namespace kr
