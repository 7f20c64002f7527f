#pragma once

#include "platform/engine/rendering/textures/texture.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Lays a texture over the ground around its object, by which foliage shaders vary their
/// brightness.
class TerrainFoliageFxField : public Extends<TerrainFoliageFxField, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.TerrainFoliageFxField", Module::Rendering);
  static void Reflect(MemberTable& members);
  /// The side of the plane on which an editor paints the texture.
  static constexpr float kPlaneSize = 10;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  Ref<Texture> fieldTex;
  String rendererTexName = "_BaseMap";
  float fieldSize = 20;
  float brightnessOffset = 0;
  float brightnessTexValueScale = 1;
  bool enableGrassGradient = false;
  Ref<Texture> grassGradientTex;

 private:
  void FollowPaintingPlane();
  void Publish() const;
};

}  // namespace kr
