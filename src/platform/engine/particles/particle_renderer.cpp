#include "platform/engine/particles/particle_renderer.h"

#include "base/members.h"

namespace kr {

void ParticleRenderer::Reflect(MemberTable& members) {
  members.Field<&ParticleRenderer::lengthScale>("lengthScale");
  members.Field<&ParticleRenderer::velocityScale>("velocityScale");
  members.Field<&ParticleRenderer::streams_>("vertexStreams");
}

void ParticleRenderer::GetVertexStreams(List<ParticleVertexStream>& streams) const {
  streams.Clear();
  for (const ParticleVertexStream stream : streams_) streams.Add(stream);
}

void ParticleRenderer::SetVertexStreams(List<ParticleVertexStream>& streams) {
  streams_ = streams.ToArray();
}

}  // namespace kr
