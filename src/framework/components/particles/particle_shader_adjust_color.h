#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Renderer;

/// Tints the particle shader of its object's renderer alone, in every frame or once.
class ParticleShaderAdjustColor : public Extends<ParticleShaderAdjustColor, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ParticleShaderAdjustColor", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;
  void Update() override;

  Color color = Color::white();
  float colorStrength = 1;
  bool updateColorOnce = false;

 private:
  Ref<Renderer> renderer_;
};

}  // namespace kr
