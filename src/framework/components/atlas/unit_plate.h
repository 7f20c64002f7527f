#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {
class MeshRenderer;
}  // namespace kr

namespace kr::dapple2d {

/// A unit's health and shield, as one quad that the shader of its mesh renderer draws from "_Rect",
/// "_HPColor" and "_Health". Its object needs a mesh filter and a mesh renderer.
class UnitPlate : public Extends<UnitPlate, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Dapple2D.UnitPlate", Module::Game);
  static void Reflect(MemberTable& members);

  void Awake() override;

  void Init(float hp, float shield, float width, float yOffset, Color hpColor);
  void SetValue(float hp, float shield, float whiteFlash);

 private:
  Ref<MeshRenderer> meshRenderer_;
};

}  // namespace kr::dapple2d
