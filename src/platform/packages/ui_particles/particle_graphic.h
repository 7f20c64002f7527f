#pragma once

#include "platform/engine/particles/particle_system.h"
#include "platform/engine/ui/graphics/maskable_graphic.h"

namespace kr::ui_particles {

/// The place of a particle effect in a canvas. It plays the particle systems on and below its
/// object as one. Since the engine's particles are not drawn, neither is this.
class ParticleGraphic : public Extends<ParticleGraphic, MaskableGraphic> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("UIParticles.Effects.ParticleGraphic", Module::UIParticles);
  static void Reflect(MemberTable& members);

  ParticleGraphic() { setRaycastTarget(false); }

  void Play() { ForEachSystem(&ParticleSystem::Play); }
  void Pause() { ForEachSystem(&ParticleSystem::Pause); }
  void Stop() { ForEachSystem(&ParticleSystem::Stop); }
  void Clear() { ForEachSystem(&ParticleSystem::Clear); }

  /// Makes it its only active child; the earlier ones are destroyed or switched off.
  void SetEffect(const Ref<GameObject>& effect, bool destroyOld);
  void SetEffectFromTemplate(const Ref<GameObject>& original);
  /// Takes the systems on and below `root`, without those of other such graphics.
  void CollectSystems(const Ref<GameObject>& root);
  ListRef<Ref<ParticleSystem>> systems() const { return systems_; }

  float scale() const { return axisScales.x; }
  void setScale(float scale) { axisScales = {scale, scale, scale}; }

  void OnEnable() override;

  // Only stored.
  Vector3 axisScales{1, 1, 1};
  bool ignoresCanvasScaler = false;
  bool shrinksByMaterial = false;
  ListRef<bool> activeMeshes = New<List<bool>>();

 protected:
  void FillMesh(VertexBuilder&) override {}

 private:
  void ForEachSystem(void (ParticleSystem::*command)(bool withChildren));

  ListRef<Ref<ParticleSystem>> systems_ = New<List<Ref<ParticleSystem>>>();
};

}  // namespace kr::ui_particles
