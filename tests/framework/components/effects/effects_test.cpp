/*
 * Checks sprites, tints, shader and material swaps, driven numbers and start-up adjustors by
 * stepping frames and then reading either engine state or drawn colours. The sprite tests pack
 * images into atlases, compare their look with unpacked ones, and follow which renderers share a
 * mesh. The material tests make a change and then undo it, expecting each renderer to end on what
 * it had before. Several lists deliberately contain an empty entry ahead of a valid one, so a
 * component that stops at the gap fails. The atlas manager and the debug switch are static, so
 * tests set them up themselves or put them back.
 */
#include "framework/components/atlas/atlas_manager.h"
#include "framework/components/atlas/d_sprite_renderer.h"
#include "framework/components/atlas/sprite.h"
#include "framework/components/atlas/sprite_renderer_factory.h"
#include "framework/components/materials/material_float_param_driver.h"
#include "framework/components/materials/material_shader_changer.h"
#include "framework/components/materials/model_material_replace_component.h"
#include "framework/components/materials/normal_renderer_color_adjustor.h"
#include "framework/components/materials/texture_tiling_offset_adjustor.h"
#include "framework/components/materials/transparent_renderer_order_adjustor.h"
#include "framework/components/meshes/runtime_static_batch.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/packages/tweening/single_tween.h"

namespace kr {
namespace {

using dapple2d::AtlasManager;
using dapple2d::DSpriteRenderer;
using dapple2d::SpriteRendererFactory;

// The helpers build small scenes with known colours and positions, so that a test can sample a
// point and know what belongs there.
class EffectsTest : public RenderTest {
 protected:
  /// Drives the material's "_Glow" from 2 to 4.
  static Ref<MaterialFloatParamDriver> AddGlowDriver(const Ref<Material>& material) {
    // Gives the material the number before the driver exists. A driver whose material lacks the
    // number waits and never starts counting.
    material->SetFloat("_Glow", 0);
    const auto driver = AddQuad(material)->gameObject()->AddComponent<MaterialFloatParamDriver>();
    driver->paramName = "_Glow";
    driver->startVal = 2;
    driver->endVal = 4;
    return driver;
  }

  /// Two units square: `corner` at the top left, the rest blue.
  static Ref<DSpriteRenderer> AddSprite(const char* name, int texels, Color corner, Vector3 place,
                                        bool packed) {
    const auto texture = New<Texture2D>(texels, texels);
    for (int x = 0; x < texels; ++x) {
      // Texture rows count from the bottom, so the upper half is where y is at least half the
      // size. One marked corner makes a flipped or turned image visible.
      for (int y = 0; y < texels; ++y)
        texture->SetPixel(x, y, x < texels / 2 && y >= texels / 2 ? corner : Color::blue());
    }
    texture->Apply();
    const auto side = float(texels);
    const auto renderer = GameObject::Create()->AddComponent<DSpriteRenderer>();
    // With side / 2 texels per unit, the sprite is two units wide at any size: 16 texels at 8 per
    // unit. The pivot in the middle makes it reach one unit from its position in each direction.
    renderer->uSprite = Sprite::Create(texture, {0, 0, side, side}, {0.5f, 0.5f}, side / 2);
    // The atlas finds sprites by name, so two different images that are packed need different
    // names.
    renderer->uSprite->setName(name);
    renderer->material = Translucent(Color::white());
    renderer->useOrrerySprite = !packed;
    renderer->transform()->setPosition(place);
    return renderer;
  }

  static Ref<NormalRendererColorAdjustor> Tint(const Ref<Renderer>& renderer, Color color) {
    const auto adjustor = renderer->gameObject()->AddComponent<NormalRendererColorAdjustor>();
    adjustor->SetColor(color);
    return adjustor;
  }
};

// Unpacked sprites on the left serve as the reference for packed ones on the right, at the same
// heights.
TEST_F(EffectsTest, PackedSpritesLookLikeUnpackedOnes) {
  AtlasManager::New(64);
  AddSprite("red", 16, Color::red(), {-2, 2, 0}, false);
  AddSprite("green", 16, Color::green(), {-2, -2, 0}, false);
  const auto red = AddSprite("red", 16, Color::red(), {2, 2, 0}, true);
  const auto green = AddSprite("green", 16, Color::green(), {2, -2, 0}, true);
  Step(4);

  EXPECT_EQ(red->dpSprite->texture, green->dpSprite->texture);
  // Pins one point to a known colour first, since the comparisons below would also pass if both
  // sides were blank.
  EXPECT_THAT(At(1.5f, 2.5f), LooksLike(Color::red()));
  for (const float row : {2.0f, -2.0f}) {
    // The offsets cover the marked corner, the other parts and points close to the edge, where
    // neighbouring atlas texels could bleed in. The last one, 1.2, is outside the sprite and must
    // show the background on both sides.
    for (const Vector2 in :
         {Vector2{-0.9f, 0.9f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.9f, -0.9f}, {1.2f, 0}})
      EXPECT_THAT(At(2 + in.x, row + in.y), LooksLike(At(-2 + in.x, row + in.y)));
  }
}

// Placement, size limits, lookup by name and replacement of the manager are followed through one
// series of calls. The order matters, because each place depends on what was packed before.
TEST_F(EffectsTest, SpritesArePackedOnShelvesAndANameIsPackedOnce) {
  AtlasManager::New(64);
  const Ref<AtlasManager> manager = AtlasManager::instance();
  // Asking again for the same size keeps the existing manager and its contents. Only the different
  // size further down replaces it.
  AtlasManager::New(64);
  EXPECT_EQ(AtlasManager::instance(), manager);

  const auto pack = [&](const char* name, float width, float height, int packID = 0) {
    const Ref<Sprite> sprite = Sprite::Create(New<Texture2D>(64, 64), {0, 0, width, height});
    sprite->setName(name);
    return manager->PackToAtlas(sprite, packID);
  };
  struct Case {
    const char* name;
    Vector2 size;
    Rect place;
  };
  const Ref<dapple2d::Sprite> first = pack("a", 20, 10);
  // Sprites keep 2 texels from the border and from each other. Sprite a ends at 22, so b starts at
  // 24. For c, 46 + 30 exceeds 64, so a new row starts at 2 + 30 + 2 = 34. Then d follows at 2 +
  // 30 + 2 = 34 and ends at height 62, just inside the margin, and e follows at 34 + 10 + 2 = 46.
  for (const Case& step : {Case{"b", {20, 30}, {24, 2, 20, 30}},
                           {"c", {30, 5}, {2, 34, 30, 5}},  // The row of b is 34 high.
                           {"d", {10, 28}, {34, 34, 10, 28}},
                           {"e", {5, 5}, {46, 34, 5, 5}}}) {
    const Ref<dapple2d::Sprite> packed = pack(step.name, step.size.x, step.size.y);
    ASSERT_TRUE(packed) << step.name;
    EXPECT_EQ(packed->textureRect, step.place) << step.name;
    EXPECT_EQ(packed->texture, first->texture) << step.name;
  }
  EXPECT_EQ(first->textureRect, (Rect{2, 2, 20, 10}));

  // As tall as a fresh atlas allows, and one texel taller.
  const Ref<dapple2d::Sprite> tall = pack("tall", 8, 60);
  ASSERT_TRUE(tall);
  EXPECT_NE(tall->texture, first->texture);
  EXPECT_EQ(tall->textureRect, (Rect{2, 2, 8, 60}));
  EXPECT_FALSE(pack("taller", 8, 61));

  // The name alone decides: a different size and pack number still return the earlier sprite.
  EXPECT_EQ(pack("a", 4, 4, 7), first);  // Of another texture and pack.
  // A sprite has its place as soon as it is packed, but its pixels are copied in later frames.
  // Until then it is not ready.
  EXPECT_FALSE(first->ready);
  Step(8);
  EXPECT_TRUE(first->ready);
  EXPECT_TRUE(tall->ready);

  AtlasManager::New(32);
  EXPECT_NE(AtlasManager::instance(), manager);
  const Ref<Sprite> again = Sprite::Create(New<Texture2D>(4, 4), {0, 0, 4, 4});
  again->setName("a");
  EXPECT_FALSE(AtlasManager::instance()->GetSprite(again));
  EXPECT_FALSE(manager->GetSprite(again));  // Cleared when it was replaced.
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// In an atlas of 32, a sprite of 24 needs 28 with its margins, so one fits and the second opens
// another atlas. A sprite of 32 would need 36 and never fits. It gets no packed sprite, but must
// still be drawn from its own texture.
TEST_F(EffectsTest, AFullAtlasGetsASuccessorAndAnOversizedSpriteStaysUnpacked) {
  AtlasManager::New(32);
  const auto first = AddSprite("first", 24, Color::red(), {-2, 2, 0}, true);
  const auto second = AddSprite("second", 24, Color::green(), {2, 2, 0}, true);
  const auto large = AddSprite("large", 32, Color::red(), {0, -2, 0}, true);
  Step(4);

  EXPECT_NE(first->dpSprite->texture, second->dpSprite->texture);
  EXPECT_THAT(At(1.5f, 2.5f), LooksLike(Color::green()));
  EXPECT_FALSE(large->dpSprite);
  EXPECT_THAT(At(-0.5f, -1.5f), LooksLike(Color::red()));
}

// Untinted sprites with the same image share one mesh, with separate ones for upright and flat
// sprites. A tint is written into vertex colours, so a tinted renderer needs a mesh of its own.
TEST_F(EffectsTest, OnlyATintedSpriteHasAMeshOfItsOwnAndAGroundSpriteLiesFlat) {
  SortingLayer::Define({"Terrain", "Default"});
  const int terrain = SortingLayer::NameToId("Terrain");
  const Ref<DSpriteRenderer> first = AddSprite("first", 8, Color::red(), {}, false);
  const auto alike = [&](Color tint, int layer) {
    const Ref<DSpriteRenderer> renderer = AddSprite("first", 8, Color::red(), {}, false);
    // AddSprite made a new image; taking the first one's instead makes the renderers differ only
    // in tint and layer.
    renderer->uSprite = first->uSprite;
    renderer->setColor(tint);
    renderer->sortingLayerID = layer;
    return renderer;
  };
  struct Case {
    Ref<DSpriteRenderer> renderer;
    bool own;
    bool flat;
  };
  // An alpha of 0.999 already counts as a tint. The last entry repeats the fourth, so that two
  // flat untinted sprites can be seen to share a mesh, even with a tinted one made between them.
  const Case cases[] = {
      {first, false, false},
      {alike(Color::white(), 0), false, false},
      {alike({1, 1, 1, 0.999f}, 0), true, false},
      {alike(Color::white(), terrain), false, true},
      {alike({1, 0, 0, 1}, terrain), true, true},
      {alike(Color::white(), terrain), false, true},
  };
  Step();

  const auto meshOf = [](const Case& each) { return each.renderer->meshFilter->sharedMesh(); };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& each = cases[i];
    const std::vector<Vector3> points = meshOf(each)->vertices();
    ASSERT_EQ(points.size(), 4) << i;
    // The top edge lies back by twice the pivot's height: two units for this sprite.
    EXPECT_EQ(points[0].z, each.flat ? 2 : 0) << i;
    EXPECT_EQ(points[2].z, 0) << i;
    for (size_t j = 0; j < i; ++j) {
      // Compares each renderer with those before it. Sharing needs both to be untinted and both to
      // lie the same way, so of the six only the first two share, and the fourth and sixth.
      const bool shared = !each.own && !cases[j].own && each.flat == cases[j].flat;
      EXPECT_EQ(meshOf(each) == meshOf(cases[j]), shared) << i << " and " << j;
    }
  }
  EXPECT_EQ(meshOf(cases[4])->colors32()[3], (Color32{255, 0, 0, 255}));

  // Back to white keeps the own mesh; only a reset brings the shared one back.
  const Ref<DSpriteRenderer> tinted = cases[2].renderer;
  tinted->setColor(Color::white());
  EXPECT_EQ(meshOf(cases[2])->colors32()[0], (Color32{255, 255, 255, 255}));
  EXPECT_NE(meshOf(cases[2]), meshOf(cases[0]));
  // Kept so that the destruction can be seen: the reference tests false once the mesh is gone,
  // which is checked a frame after Reset.
  const Ref<Mesh> own = meshOf(cases[2]);
  tinted->Reset();
  Step();
  EXPECT_FALSE(own);
  tinted->ResetMesh();
  EXPECT_EQ(meshOf(cases[2]), meshOf(cases[0]));
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// The switch is read when a mesh is built, so the sprite made earlier keeps its single submesh.
TEST_F(EffectsTest, InDebugModeNewPackedMeshesAlsoOutlineTheirQuad) {
  AtlasManager::New(64);
  const auto before = AddSprite("before", 8, Color::red(), {-2, 0, 0}, true);
  Step();
  SpriteRendererFactory::debugMode() = true;
  const auto after = AddSprite("after", 8, Color::red(), {2, 0, 0}, true);
  Step();
  // Put back before any check, because the switch is static and a failing assertion would leave it
  // on for later tests.
  SpriteRendererFactory::debugMode() = false;

  EXPECT_EQ(before->meshFilter->sharedMesh()->subMeshCount(), 1);
  const Ref<Mesh> outlined = after->meshFilter->sharedMesh();
  ASSERT_EQ(outlined->subMeshCount(), 2);
  // Two triangles share the diagonal from 0 to 3. The second submesh runs around the four corners
  // and repeats 0 to close the line.
  EXPECT_THAT(outlined->GetIndices(0), testing::ElementsAre(0, 3, 2, 0, 1, 3));
  EXPECT_THAT(outlined->GetIndices(1), testing::ElementsAre(0, 1, 3, 2, 0));
}

// Two adjustors asking for the same colour of one source end up on the same material copy, and the
// source itself stays white.
TEST_F(EffectsTest, RenderersOfOneTintShareACopyAndGiveItBack) {
  const Ref<Material> source = Solid(Color::white());
  const auto left = AddQuad(source, {-2, 0, 0});
  const auto right = AddQuad(source, {2, 0, 0});
  const auto leftTint = Tint(left, Color::red());
  const auto rightTint = Tint(right, Color::red());
  Step();
  EXPECT_EQ(left->sharedMaterial(), right->sharedMaterial());
  EXPECT_EQ(source->color(), Color::white());
  EXPECT_THAT(At(-2, 0), LooksLike(Color::red()));

  // Only the right quad may change. If the tween wrote into the shared red copy, the left one
  // would turn green as well.
  rightTint->TweenColor(Color::green(), 0.25f);
  StepSeconds(0.5);
  EXPECT_THAT(At(-2, 0), LooksLike(Color::red()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::green()));

  // This tween lasts a second and is still running when its component goes two frames later, so it
  // has to be stopped rather than finish.
  const auto tween = rightTint->TweenColor(Color::blue(), 1);
  Step(2);
  EngineObject::Destroy(leftTint);
  EngineObject::Destroy(rightTint);
  Step(2);
  EXPECT_FALSE(tween->isActive());
  EXPECT_EQ(left->sharedMaterial(), source);
  EXPECT_EQ(right->sharedMaterial(), source);
  EXPECT_THAT(At(2, 0), LooksLike(Color::white()));
  EXPECT_TRUE(log.Failures().empty());
}

// The two quads begin with different shaders, so Reset must remember one for each renderer. The
// empty first entry must not shift which shader goes to which renderer.
TEST_F(EffectsTest, EachRendererGetsItsOwnShaderBackPastAMissingOne) {
  const auto solid = AddQuad(Solid(Color::red()));
  const auto blended = AddQuad(Translucent(Color::red()));
  const auto changer = GameObject::Create()->AddComponent<MaterialShaderChanger>();
  changer->renderers = Array<Ref<Renderer>>::Of({nullptr, solid, blended});
  changer->newShader = Shader::Find("Lit");

  changer->Replace();
  EXPECT_EQ(solid->sharedMaterial()->shader(), changer->newShader);
  changer->Reset();
  EXPECT_EQ(solid->sharedMaterial()->shader(), Shader::Find("Unlit"));
  EXPECT_EQ(blended->sharedMaterial()->shader(), Shader::Find("Sprite"));
}

// The default duration is one second: after half of it the number is 2 + (4 - 2) * 0.5 = 3. On
// reaching the end value the driver disables itself.
TEST_F(EffectsTest, ADrivenNumberEndsAtItsEndValue) {
  const Ref<Material> material = Solid(Color::red());
  const auto driver = AddGlowDriver(material);
  StepSeconds(0.5);
  EXPECT_NEAR(material->GetFloat("_Glow"), 3, 0.1);
  StepSeconds(1);
  EXPECT_NEAR(material->GetFloat("_Glow"), 4, 0.05);
  EXPECT_FALSE(driver->enabled());
}

TEST_F(EffectsTest, ADrivenNumberCountsAtMostAThirtiethAFrameAndStartsOverWhenReenabled) {
  const Ref<Material> material = Solid(Color::red());
  const auto driver = AddGlowDriver(material);
  driver->duration = 0.5f;
  // Each frame lasts 0.1 seconds but counts as 0.0333, so 15 frames make 0.4995 of the 0.5 seconds
  // and the driver is still on, at about 3.998. The sixteenth passes the end; the number then
  // stops at exactly 4 instead of overshooting.
  Step(15, 0.1);
  EXPECT_TRUE(driver->enabled());
  EXPECT_NEAR(material->GetFloat("_Glow"), 2 + 2 * 15 * 0.0333f / 0.5f, 1e-3);
  Step(1, 0.1);
  EXPECT_FALSE(driver->enabled());
  EXPECT_EQ(material->GetFloat("_Glow"), 4);

  // Enabling starts again from zero elapsed time, so one frame gives 2 + 2 * 0.0333 / 0.5, about
  // 2.133.
  driver->setEnabled(true);
  Step(1, 0.1);
  EXPECT_NEAR(material->GetFloat("_Glow"), 2 + 2 * 0.0333f / 0.5f, 1e-3);

  // Without the number it waits.
  const auto idle =
      AddQuad(Solid(Color::red()))->gameObject()->AddComponent<MaterialFloatParamDriver>();
  idle->paramName = "_Glow";
  idle->duration = 0.1f;
  // Ten counted frames make 0.333 seconds, well past the duration of 0.1, so a driver that counted
  // while waiting would have switched itself off. It must not add the number to the material
  // either.
  Step(10, 0.1);
  EXPECT_TRUE(idle->enabled());
  EXPECT_FALSE(idle->GetComponent<Renderer>()->sharedMaterial()->HasProperty("_Glow"));
}

// The repeated values are the point: a second true must not swap back to the own material, and a
// false before any swap must leave it alone.
TEST_F(EffectsTest, ReplacementMaterialsSwapOnlyOnAChange) {
  const Ref<Material> own = Solid(Color::red());
  const Ref<Material> replacement = Solid(Color::green());
  const auto renderer = AddQuad(own);
  const auto replacer = GameObject::Create()->AddComponent<ModelMaterialReplaceComponent>();
  const auto group = New<ModelMaterialReplaceComponent::ModelRendererGroup>();
  group->renderer = renderer;
  group->replaceMaterials = Array<Ref<Material>>::Of({replacement});
  // This group has no renderer and comes first, so the valid group is reached only if it is
  // skipped.
  const auto missing = New<ModelMaterialReplaceComponent::ModelRendererGroup>();
  replacer->renderers = decltype(replacer->renderers)::Of({missing, group});

  for (const auto& [use, shown] : {std::pair{false, own},
                                   {true, replacement},
                                   {true, replacement},
                                   {false, own},
                                   {false, own},
                                   {true, replacement}}) {
    replacer->ExchangeMaterial(use);
    EXPECT_EQ(renderer->sharedMaterial(), shown) << use;
  }
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));
}

// The settings are made when the components are added and take effect with the first frame. The
// tiling must join the block that is already there, so "_Kept" has to survive.
TEST_F(EffectsTest, RenderersTakeTheirTilingOrderAndBatchAtTheStart) {
  const auto renderer = AddQuad(Solid(Color::red()));
  const auto block = New<MaterialPropertyBlock>();
  block->SetFloat("_Kept", 1);
  renderer->SetPropertyBlock(block);
  renderer->gameObject()->AddComponent<TextureTilingOffsetAdjustor>([](auto& adjustor) {
    adjustor.tilingOffsetName = "_MainTex_ST";
    adjustor.tilingOffset = {2, 3, 0.5f, 0};
  });
  renderer->gameObject()->AddComponent<TransparentRendererOrderAdjustor>(
      [](auto& adjustor) { adjustor.sortingOrder = 7; });
  GameObject::Create()->AddComponent<TransparentRendererOrderAdjustor>();  // No renderer.

  const Ref<GameObject> root = GameObject::Create("root");
  const auto batched = AddQuad(Solid(Color::blue()), {2, 0, 0});
  batched->transform()->SetParent(root->transform());
  GameObject::Create()->AddComponent<RuntimeStaticBatch>([&](auto& batch) {
    // The empty root is skipped, and the quad below the second root is batched. The other quad is
    // outside it and must stay unbatched.
    batch.batchRoots = Array<Ref<GameObject>>::Of({nullptr, root});
  });
  Step();
  renderer->GetPropertyBlock(block);
  EXPECT_EQ(block->GetVector("_MainTex_ST"), (Vector4{2, 3, 0.5f, 0}));
  EXPECT_EQ(block->GetFloat("_Kept"), 1);
  EXPECT_EQ(renderer->sortingOrder, 7);
  EXPECT_TRUE(batched->isPartOfStaticBatch());
  EXPECT_FALSE(renderer->isPartOfStaticBatch());
  EXPECT_THAT(At(2, 0), LooksLike(Color::blue()));
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// Reset without a Replace before it has no stored shader to give back. It must leave the quad's
// shader alone and must not apply newShader either.
TEST_F(EffectsTest, AShaderChangerWithNothingReplacedChangesNothing) {
  const auto solid = AddQuad(Solid(Color::red()));
  const auto changer = solid->gameObject()->AddComponent<MaterialShaderChanger>();
  EXPECT_EQ(changer->renderers.length(), 1);  // Found when it woke.
  changer->newShader = Shader::Find("Lit");
  changer->Reset();
  EXPECT_EQ(solid->sharedMaterial()->shader(), Shader::Find("Unlit"));
}

}  // namespace
}  // namespace kr
