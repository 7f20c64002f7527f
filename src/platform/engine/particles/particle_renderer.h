#pragma once

#include "base/list.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/components/renderer.h"

namespace kr {

enum class ParticleVertexStream { Position, Normal, Color, UV };

constexpr TypeDecl DeclareType(ParticleVertexStream) {
  return DeclareEnum("Engine.ParticleVertexStream", Module::Engine, 3);
}

/// Draws the live particles of the particle system on its object with its material: a square for
/// each, facing the camera, in the order of their emission. Its bounds hold them all.
class ParticleRenderer : public Extends<ParticleRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ParticleRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  void GetVertexStreams(List<ParticleVertexStream>& streams) const;
  void SetVertexStreams(List<ParticleVertexStream>& streams);

  Bounds localBounds() const override;
  Bounds bounds() const override;
  void CollectDraws(DrawList& draws) override;

  // Only stored: particles are drawn as squares, never stretched along their velocity.
  float lengthScale = 2;
  float velocityScale = 0;

 private:
  /// Fills `looks_`, and says whether there is anything to draw.
  bool Look() const;
  void BuildMesh(const Ref<Camera>& camera);

  Array<ParticleVertexStream> streams_ = Array<ParticleVertexStream>::Of(
      {ParticleVertexStream::Position, ParticleVertexStream::Color, ParticleVertexStream::UV});

  // Kept from frame to frame, so that drawing does not allocate once the numbers settle.
  mutable std::vector<ParticleLook> looks_;
  std::vector<Vector3> positions_;
  std::vector<Color> colors_;
  std::vector<Vector2> uvs_;
  std::vector<int> indices_;
  Ref<Mesh> mesh_;
};

}  // namespace kr
