#pragma once

#include "platform/engine/particles/particle_system.h"
#include "platform/engine/ui/graphics/maskable_graphic.h"

namespace kr::ui_particles {

/// The place of a particle effect in a canvas. It plays the particle systems on and below its
/// object as one, and draws each of their living particles as its system's renderer would: sized
/// on each axis, coloured, turned in three dimensions and showing its frame of a texture sheet,
/// seen along the canvas's depth, in the texture of the first system's renderer material.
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

  Ref<Texture> mainTexture() const override;
  void OnEnable() override;
  /// Particles are born and die between frames, so it draws anew while any live.
  void NoticeChanges(float canvasScale) override;

  /// Multiplies the particles' places and sizes within the graphic.
  Vector3 axisScales{1, 1, 1};
  /// Keeps the particles at their own size however the canvas is scaled.
  bool ignoresCanvasScaler = false;

  /// One for each of `systems()`, in order: false leaves that system's particles out. Systems
  /// beyond its end, and all of them while it is null, are drawn.
  ListRef<bool> activeMeshes = New<List<bool>>();

  /// Only stored.
  bool shrinksByMaterial = false;

 protected:
  void FillMesh(VertexBuilder& mesh) override;

 private:
  void ForEachSystem(void (ParticleSystem::*command)(bool withChildren));
  void AddParticles(const ParticleSystem& system, VertexBuilder& mesh);
  bool IsMeshActive(int index) const;

  ListRef<Ref<ParticleSystem>> systems_ = New<List<Ref<ParticleSystem>>>();
  /// Whether the last mesh held particles.
  bool drewParticles_ = false;
  /// Kept from frame to frame, so that drawing does not allocate once the numbers settle.
  std::vector<ParticleLook> looks_;
};

}  // namespace kr::ui_particles
