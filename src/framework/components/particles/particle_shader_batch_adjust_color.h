#pragma once

#include "base/array.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Material;
class Renderer;

/// Tints a group of renderers through one copy of a material. They are hidden until it starts,
/// which also takes the colour and the strength from that material.
class ParticleShaderBatchAdjustColor
    : public Extends<ParticleShaderBatchAdjustColor, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("ParticleShaderBatchAdjustColor", Module::Framework);
  static void Reflect(MemberTable& members);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Color color = Color::white();
  float colorStrength = 1;
  bool updateColorOnce = false;
  Array<Ref<Renderer>> renderers;
  Ref<Material> sharedMaterial;

 private:
  /// Null hides them.
  void ShowRenderersWith(const Ref<Material>& material) const;

  Ref<Material> cloneMaterial_;
};

}  // namespace kr
