#include "bindings/wrap/rows.h"
#include "framework/components/atlas/atlas.h"
#include "framework/components/atlas/atlas_manager.h"
#include "framework/components/atlas/d_sprite_renderer.h"
#include "framework/components/atlas/sprite_renderer_factory.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/sprite.h"

namespace kr {
namespace {

using dapple2d::Atlas;
using dapple2d::AtlasManager;
using dapple2d::DSpriteRenderer;
using dapple2d::SpriteRendererFactory;
using PackedSprite = dapple2d::Sprite;

void Describe(Wrap<AtlasManager>& w) {
  w.Static<&AtlasManager::New>("New(size)", 480234979);
  w.Method<&AtlasManager::Clear>("Clear");
  w.Method<&AtlasManager::GetSprite>("GetSprite(uSprite)", 2052695250);
  w.Method<&AtlasManager::PackToAtlas>("PackToAtlas(uSprite, packID)", 2369596908);
  w.Method<&AtlasManager::AddBlendQueue>(
      "AddBlendQueue(atlas, uSprite, dpSprite, l, r, b, t, uvRect)", 1810212373);
  w.Property<&AtlasManager::instance>("Instance", 453398590);
  w.Field<&AtlasManager::clearColor>("CLEAR_COLOR");
}

void Describe(Wrap<Atlas>& w) {
  w.Constructor<int, int, const Ref<AtlasManager>&>("(width, height, atlasManager)", 2723119273);
  w.Method<&Atlas::Release>("Release", 2945766946);
  w.Method<&Atlas::Insert>("Insert(uSprite, dpSprite)", 3525579296);
  w.Property<&Atlas::texture2D>("texture2D", 2626523889);
  w.Field<&Atlas::firstBlit>("firstBlit");
}

void Describe(Wrap<DSpriteRenderer>& w) {
  w.Constructor<>();
  w.Method<&DSpriteRenderer::PackToAtlas>("PackToAtlas", 3605900323);
  w.Method<&DSpriteRenderer::ResetMesh>("ResetMesh", 708943646);
  w.Method<&DSpriteRenderer::Reset>("Reset", 1687759815);
  w.AutoProperty<&DSpriteRenderer::useOrrerySprite>("useOrrerySprite", 270935036, 2093371522);
  w.Property<&DSpriteRenderer::color, &DSpriteRenderer::setColor>("color", 3850964201, 3358651649);
  w.Field<&DSpriteRenderer::uSprite>("uSprite");
  w.Field<&DSpriteRenderer::dpSprite>("dpSprite", 2766531339);
  w.Field<&DSpriteRenderer::tint>("_color");
  w.Field<&DSpriteRenderer::material>("material");
  w.Field<&DSpriteRenderer::sortingLayerID>("sortingLayerID");
  w.Field<&DSpriteRenderer::sortingOrder>("sortingOrder");
  w.Field<&DSpriteRenderer::packable>("packable");
  w.Field<&DSpriteRenderer::packID>("packID");
  w.Field<&DSpriteRenderer::meshFilter>("meshFilter", 2858514059);
  w.Field<&DSpriteRenderer::meshRenderer>("meshRenderer", 3363453198);
}

void Describe(Wrap<SpriteRendererFactory>& w) {
  w.Static<&SpriteRendererFactory::SetDSpriteBlitCountPreFrame>(
      "SetDSpriteBlitCountPreFrame(count)", 2915778681);
  w.Static<&SpriteRendererFactory::Reset>("Reset", 1687759815);
  w.Field<&SpriteRendererFactory::debugMode>("dpSpriteDebugMode");
}

void Describe(Wrap<PackedSprite>& w) {
  w.Constructor<>();
  w.Static<&PackedSprite::Create>("Create(texture, rect, pivot, pixelsPerUnit)", 1490119481);
  w.Method<&PackedSprite::Build>("Build", 38240327);
  w.Field<&PackedSprite::texture>("texture", 998060571);
  w.Field<&PackedSprite::textureRect>("textureRect", 43317209);
  w.Field<&PackedSprite::pivot>("pivot", 3046768853);
  w.Field<&PackedSprite::pixelsPerUnit>("pixelsPerUnit");
  w.Field<&PackedSprite::vertices>("vertices", 2650819138);
  w.Field<&PackedSprite::triangles>("triangles", 38689365);
  w.Field<&PackedSprite::uv>("uv", 2650819138);
}

}  // namespace

void AddSpriteAtlasRows(Rows& rows) {
  rows.Add<AtlasManager>(Describe);
  rows.Add<Atlas>(Describe);
  rows.Add<DSpriteRenderer>(Describe);
  rows.Add<SpriteRendererFactory>(Describe);
  rows.Add<PackedSprite>(Describe);
}

}  // namespace kr
