#pragma once

#include "base/list.h"
#include "platform/engine/rendering/components/renderer.h"

namespace kr {

enum class ParticleVertexStream { Position, Normal, Color, UV };

constexpr TypeDecl DeclareType(ParticleVertexStream) {
  return DeclareEnum("Engine.ParticleVertexStream", Module::Engine, 3);
}

/// Holds the materials and the looks of the particle system on its object. It draws nothing.
class ParticleRenderer : public Extends<ParticleRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ParticleRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  void GetVertexStreams(List<ParticleVertexStream>& streams) const;
  void SetVertexStreams(List<ParticleVertexStream>& streams);

  float lengthScale = 2;
  float velocityScale = 0;

 private:
  Array<ParticleVertexStream> streams_ = Array<ParticleVertexStream>::Of(
      {ParticleVertexStream::Position, ParticleVertexStream::Color, ParticleVertexStream::UV});
};

}  // namespace kr
