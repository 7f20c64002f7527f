#include "framework/components/atlas/atlas_manager.h"
#include "framework/components/atlas/d_sprite_renderer.h"
#include "framework/components/atlas/sprite.h"
#include "framework/components/materials/material_float_param_driver.h"
#include "framework/components/materials/material_shader_changer.h"
#include "framework/components/materials/normal_renderer_color_adjustor.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/packages/tweening/single_tween.h"

namespace kr {
namespace {

using dapple2d::AtlasManager;
using dapple2d::DSpriteRenderer;

class EffectsTest : public RenderTest {
 protected:
  /// Two units square: `corner` at the top left, the rest blue.
  static Ref<DSpriteRenderer> AddSprite(const char* name, int texels, Color corner, Vector3 place,
                                        bool packed) {
    const auto texture = New<Texture2D>(texels, texels);
    for (int x = 0; x < texels; ++x) {
      for (int y = 0; y < texels; ++y)
        texture->SetPixel(x, y, x < texels / 2 && y >= texels / 2 ? corner : Color::blue());
    }
    texture->Apply();
    const auto side = float(texels);
    const auto renderer = GameObject::Create()->AddComponent<DSpriteRenderer>();
    renderer->uSprite = Sprite::Create(texture, {0, 0, side, side}, {0.5f, 0.5f}, side / 2);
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

TEST_F(EffectsTest, PackedSpritesLookLikeUnpackedOnes) {
  AtlasManager::New(64);
  AddSprite("red", 16, Color::red(), {-2, 2, 0}, false);
  AddSprite("green", 16, Color::green(), {-2, -2, 0}, false);
  const auto red = AddSprite("red", 16, Color::red(), {2, 2, 0}, true);
  const auto green = AddSprite("green", 16, Color::green(), {2, -2, 0}, true);
  Step(4);

  EXPECT_EQ(red->dpSprite->texture, green->dpSprite->texture);
  EXPECT_THAT(At(1.5f, 2.5f), LooksLike(Color::red()));
  for (const float row : {2.0f, -2.0f}) {
    for (const Vector2 in :
         {Vector2{-0.9f, 0.9f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.9f, -0.9f}, {1.2f, 0}})
      EXPECT_THAT(At(2 + in.x, row + in.y), LooksLike(At(-2 + in.x, row + in.y)));
  }
}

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

  rightTint->TweenColor(Color::green(), 0.25f);
  StepSeconds(0.5);
  EXPECT_THAT(At(-2, 0), LooksLike(Color::red()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::green()));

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

TEST_F(EffectsTest, ADrivenNumberEndsAtItsEndValue) {
  const Ref<Material> material = Solid(Color::red());
  material->SetFloat("_Glow", 0);
  const auto driver = AddQuad(material)->gameObject()->AddComponent<MaterialFloatParamDriver>();
  driver->paramName = "_Glow";
  driver->startVal = 2;
  driver->endVal = 4;
  StepSeconds(0.5);
  EXPECT_NEAR(material->GetFloat("_Glow"), 3, 0.1);
  StepSeconds(1);
  EXPECT_NEAR(material->GetFloat("_Glow"), 4, 0.05);
  EXPECT_FALSE(driver->enabled());
}

}  // namespace
}  // namespace kr
