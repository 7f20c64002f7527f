/*
 * Draws one sprite through a mesh filter and a mesh renderer on the same object. At the start it
 * settles which sprite to draw, then takes a shared white mesh from the factory or, for a tinted
 * sprite, builds a mesh of its own; the material is shared either way. A later colour change
 * rewrites the own mesh or swaps the shared one for an own one, so that a tint does not spread to
 * other renderers of the same sprite.
 */
#include "framework/components/atlas/d_sprite_renderer.h"

#include <utility>

#include "base/arithmetic.h"
#include "base/members.h"
#include "framework/components/atlas/atlas_manager.h"
#include "framework/components/atlas/sprite_renderer_factory.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/game_object.h"

namespace kr::dapple2d {
namespace {

using Factory = SpriteRendererFactory;

/// Truncates, so that the faintest tint counts.
bool IsWhite(Color color) {
  // A channel of 0.999 gives 254 and so counts as tinted. The mask keeps the low eight bits: a
  // channel of 2 gives 510, which leaves 0xFE and is not full either.
  const auto full = [](float channel) { return (ToInt(channel * 255) & 0xFF) == 0xFF; };
  return full(color.r) && full(color.g) && full(color.b) && full(color.a);
}

}  // namespace

void DSpriteRenderer::Reflect(MemberTable& members) {
  members.Field<&DSpriteRenderer::uSprite>("uSprite");
  members.Field<&DSpriteRenderer::dpSprite>("dpSprite");
  members.Field<&DSpriteRenderer::tint>("_color");
  members.Field<&DSpriteRenderer::material>("material");
  members.Field<&DSpriteRenderer::sortingLayerID>("sortingLayerID");
  members.Field<&DSpriteRenderer::sortingOrder>("sortingOrder");
  members.Field<&DSpriteRenderer::packable>("packable");
  members.Field<&DSpriteRenderer::packID>("packID");
  members.Field<&DSpriteRenderer::meshFilter>("meshFilter");
  members.Field<&DSpriteRenderer::meshRenderer>("meshRenderer");
}

void DSpriteRenderer::Start() {
  SetUpMeshRenderer();
  // Packing can switch `useOrrerySprite` back on, so it has to be over before the mesh and the
  // texture are chosen by that flag.
  if (packable && !useOrrerySprite) PackToAtlas();

  // Both ways of making a mesh read this, and so does a later `setColor`. A new sorting layer
  // after the start does not change it.
  flatToXZ_ = FlatToXZ();
  if (IsWhite(tint)) {
    ShowSharedMesh();
  } else {
    ShowOwnMesh();
  }
  const Ref<Texture> texture =
      useOrrerySprite ? Ref<Texture>(uSprite->texture()) : Ref<Texture>(dpSprite->texture);
  meshRenderer->setSharedMaterial(Factory::GetMaterial(texture, material, material->renderQueue()));
  // Until here `setColor` just stores the tint, as there is no mesh filter yet to take a mesh.
  inited_ = true;
}

void DSpriteRenderer::PackToAtlas() {
  dpSprite = AtlasManager::instance()->PackToAtlas(uSprite, packID);
  if (!dpSprite) useOrrerySprite = true;
}

bool DSpriteRenderer::FlatToXZ() const {
  return sortingLayerID == SortingLayer::NameToId("Terrain");
}

void DSpriteRenderer::setColor(Color color) {
  if (color == tint) return;
  tint = color;
  if (!inited_) return;
  // An own mesh can be recoloured in place. Without one the filter shows the shared mesh, which
  // must stay white for the others.
  if (instanceMesh_) {
    Factory::SetMeshColor(Color32::From(tint), *instanceMesh_);
  } else {
    ShowOwnMesh();
  }
}

void DSpriteRenderer::ResetMesh() {
  tint = Color::white();
  // The filter gets the shared mesh before `Reset` destroys the own one, so it is not left with a
  // destroyed mesh.
  ShowSharedMesh();
  Reset();
}

void DSpriteRenderer::Reset() {
  // Clearing the field makes the next change of colour build a new mesh instead of writing to the
  // destroyed one.
  Destroy(std::exchange(instanceMesh_, nullptr));
}

void DSpriteRenderer::SetUpMeshRenderer() {
  meshFilter = sceneObject().GetOrAddComponent<MeshFilter>();
  meshRenderer = sceneObject().GetOrAddComponent<MeshRenderer>();
  meshRenderer->shadowCastingMode = ShadowCastingMode::Off;
  meshRenderer->lightProbeUsage = LightProbeUsage::Off;
  meshRenderer->reflectionProbeUsage = ReflectionProbeUsage::Off;
  meshRenderer->sortingLayerId = sortingLayerID;
  meshRenderer->sortingOrder = sortingOrder;
}

void DSpriteRenderer::ShowSharedMesh() {
  meshFilter->setSharedMesh(useOrrerySprite ? Factory::GetMesh(*uSprite, flatToXZ_)
                                            : Factory::GetMesh(*dpSprite, flatToXZ_));
}

void DSpriteRenderer::ShowOwnMesh() {
  const Color32 color = Color32::From(tint);
  instanceMesh_ = useOrrerySprite ? Factory::BuildMesh(*uSprite, color, flatToXZ_)
                                  : Factory::BuildMesh(*dpSprite, color, flatToXZ_);
  meshFilter->setMesh(instanceMesh_);
}

}  // namespace kr::dapple2d
