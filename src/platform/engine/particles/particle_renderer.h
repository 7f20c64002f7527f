#pragma once

#include "base/list.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/components/sprite_renderer.h"

namespace kr {

/// What the vertices of the particles' mesh carry. Position, colour and the texture's coordinates
/// are always there; the custom streams are the particles' custom data, as four numbers each in
/// the texture coordinates after the first, in the order that the list names them.
enum class ParticleVertexStream { Position, Normal, Color, UV, Custom1, Custom2 };

constexpr TypeDecl DeclareType(ParticleVertexStream) {
  return DeclareEnum("Engine.ParticleVertexStream", Module::Engine, 5);
}

enum class ParticleRenderMode {
  Billboard,
  Stretch,
  HorizontalBillboard,
  VerticalBillboard,
  Mesh,
  None
};

constexpr TypeDecl DeclareType(ParticleRenderMode) {
  return DeclareEnum("Engine.ParticleRenderMode", Module::Engine, 7);
}

enum class ParticleSortMode { None, Distance, OldestInFront, YoungestInFront };

constexpr TypeDecl DeclareType(ParticleSortMode) {
  return DeclareEnum("Engine.ParticleSortMode", Module::Engine, 3);
}

enum class ParticleAlignment { View, World, Local, Facing, Velocity };

constexpr TypeDecl DeclareType(ParticleAlignment) {
  return DeclareEnum("Engine.ParticleAlignment", Module::Engine, 7);
}

/// Draws the live particles of the particle system on its object with its material: a square for
/// each, facing the camera, in the order of their emission. Their trails follow as bands that face
/// the camera, in the trail material, or the first one while there is none. Its bounds hold them
/// all.
class ParticleRenderer : public Extends<ParticleRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ParticleRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  void GetVertexStreams(List<ParticleVertexStream>& streams) const;
  void SetVertexStreams(List<ParticleVertexStream>& streams);

  /// Puts what the camera would see of the particles now into `into`.
  void BakeMesh(const Ref<Mesh>& into, const Ref<Camera>& camera);
  int activeVertexStreamsCount() const { return static_cast<int>(streams_.length()); }

  /// The meshes that particles are drawn as in the mesh mode; the first is `mesh`.
  int meshCount() const { return static_cast<int>(meshes_.size()); }
  /// Copies as many as fit into `into`, and returns their number.
  int GetMeshes(std::span<Ref<Mesh>> into) const;
  /// The first `count`; all of them with a negative count.
  void SetMeshes(std::span<const Ref<Mesh>> meshes, int count = -1);
  Ref<Mesh> mesh() const { return meshes_.empty() ? nullptr : meshes_.front(); }
  void setMesh(const Ref<Mesh>& mesh);

  /// Moves each square off its particle, by shares of its size across and up.
  Vector3 pivot;

  /// Squares that face the camera, lie flat, or stand upright towards it; the renderer's meshes,
  /// one for each particle in turn, sized and turned as it is; or nothing. Stretched particles
  /// are drawn as squares facing the camera.
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;

  // Only stored: particles are never stretched along their velocity or sorted.
  float lengthScale = 2;
  float velocityScale = 0;
  float cameraVelocityScale = 0;
  ParticleSortMode sortMode = ParticleSortMode::None;
  float sortingFudge = 0;
  float minParticleSize = 0;
  float maxParticleSize = 0.5f;
  ParticleAlignment alignment = ParticleAlignment::View;
  float normalDirection = 1;
  bool allowRoll = true;
  float shadowBias = 0;
  bool enableGPUInstancing = true;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  /// What the trails are drawn with; null draws them with the first material.
  Ref<Material> trailMaterial;
  /// The shares of particles, from 0 to 1, whose textures are mirrored across and up.
  Vector3 flip;

 protected:
  Bounds ownLocalBounds() const override;
  Bounds ownBounds() const override;
  void AddDraws(DrawList& draws) override;
  void DropReferences() override;

 private:
  /// Fills `looks_`, and says whether there is anything to draw.
  bool Look() const;
  void BuildMesh(const Ref<Camera>& camera, Mesh& mesh);
  /// Adds what the custom streams carry for that many vertices of one particle.
  void AddCustoms(const ParticleLook& look, int vertices);
  /// Adds a square for each particle, across and up the camera's or the world's axes.
  void AddSquares(const Ref<Camera>& camera);
  /// Adds a copy of one of the meshes for each particle; false if there is none to copy.
  bool AddMeshes();
  /// Draws the system's trails, if it has any.
  void AddTrails(DrawList& draws);
  /// Makes `trailMesh_` a band along each trail, across the camera's view.
  void BuildTrailMesh(const Ref<Camera>& camera);

  std::vector<Ref<Mesh>> meshes_;
  Array<ParticleVertexStream> streams_ = Array<ParticleVertexStream>::Of(
      {ParticleVertexStream::Position, ParticleVertexStream::Color, ParticleVertexStream::UV});

  // Kept from frame to frame, so that drawing does not allocate once the numbers settle.
  mutable std::vector<ParticleLook> looks_;
  std::vector<Vector3> positions_;
  std::vector<Color> colors_;
  std::vector<Vector2> uvs_;
  /// The custom streams that are listed, in the order of the list, and their values.
  std::vector<int> customStreams_;
  std::array<std::vector<Vector4>, kParticleCustomStreams> customs_;
  std::vector<int> indices_;
  Ref<Mesh> mesh_;
  std::vector<ParticleTrailVertex> trailPoints_;
  std::vector<int> trailEnds_;
  Ref<Mesh> trailMesh_;
};

}  // namespace kr
