#pragma once

#include "framework/components/atlas/sprite.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Sprite;
}  // namespace kr

namespace kr::dapple2d {

/// Shows a sprite through a mesh renderer, from the sprite's own texture or packed into an atlas.
/// It reads its fields when it starts. Only a tinted one has a mesh of its own.
class DSpriteRenderer : public Extends<DSpriteRenderer, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Dapple2D.DSpriteRenderer", Module::Game);
  static void Reflect(MemberTable& members);

  void Start() override;

  /// Needs an atlas manager. Falls back to the engine's sprite if no atlas can hold it.
  void PackToAtlas();
  bool FlatToXZ() const;

  Color color() const { return tint; }
  void setColor(Color color);
  /// Goes back to white and the shared mesh.
  void ResetMesh();
  /// Destroys its own mesh, so that a tinted sprite is no longer drawn.
  void Reset();

  Ref<kr::Sprite> uSprite;
  Ref<Sprite> dpSprite;
  /// Writing it here leaves the mesh as it is.
  Color tint = Color::white();
  Ref<Material> material;
  int sortingLayerID = 0;
  int sortingOrder = 0;
  bool packable = true;
  int packID = 0;
  /// Whether `uSprite` is drawn, not `dpSprite`. Clear it before the start to have the sprite
  /// packed.
  bool useOrrerySprite = true;
  Ref<MeshFilter> meshFilter;
  Ref<MeshRenderer> meshRenderer;

 private:
  void SetUpMeshRenderer();
  void ShowSharedMesh();
  void ShowOwnMesh();

  Ref<Mesh> instanceMesh_;
  bool inited_ = false;
  bool flatToXZ_ = false;
};

}  // namespace kr::dapple2d
