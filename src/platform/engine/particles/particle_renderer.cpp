#include "platform/engine/particles/particle_renderer.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/transform.h"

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

Bounds ParticleRenderer::localBounds() const {
  return TransformBounds(transform()->worldToLocalMatrix(), bounds());
}

Bounds ParticleRenderer::bounds() const {
  if (!Look()) return {transform()->position()};
  Bounds bounds = {looks_.front().position};
  float largest = 0;
  for (const ParticleLook& look : looks_) {
    bounds.Encapsulate(look.position);
    largest = std::max({largest, std::abs(look.size), std::abs(look.height)});
  }
  // Half the diagonal of the largest square, however it is turned.
  bounds.extents += Vector3::one() * (largest * 0.7072f);
  return bounds;
}

void ParticleRenderer::CollectDraws(DrawList& draws) {
  if (!Look()) return;
  BuildMesh(draws.camera());
  AddMeshDraws(draws, mesh_, Matrix4x4::identity());
}

bool ParticleRenderer::Look() const {
  looks_.clear();
  if (!isAttached()) return false;
  const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (system) system->GetLooks(looks_);
  return !looks_.empty();
}

void ParticleRenderer::BuildMesh(const Ref<Camera>& camera) {
  const Ref<Transform> eye = camera ? camera->transform() : nullptr;
  const Vector3 right = eye ? eye->right() : Vector3::right();
  const Vector3 up = eye ? eye->up() : Vector3::up();
  positions_.clear();
  colors_.clear();
  uvs_.clear();
  indices_.clear();
  for (const ParticleLook& look : looks_) {
    const float turn = look.rotation * Math::kDegToRad;
    // Turning counter-clockwise as the camera sees it.
    const Vector3 across = (right * std::cos(turn) + up * std::sin(turn)) * (look.size / 2);
    const Vector3 along = (up * std::cos(turn) - right * std::sin(turn)) * (look.height / 2);
    const auto first = static_cast<int>(positions_.size());
    positions_.insert(positions_.end(),
                      {look.position - across - along, look.position + across - along,
                       look.position + across + along, look.position - across + along});
    colors_.insert(colors_.end(), 4, look.color);
    const Rect& uv = look.uvs;
    uvs_.insert(uvs_.end(), {{uv.x, uv.y},
                             {uv.x + uv.width, uv.y},
                             {uv.x + uv.width, uv.y + uv.height},
                             {uv.x, uv.y + uv.height}});
    for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }

  if (!mesh_) mesh_ = New<Mesh>();
  mesh_->SetVertices(positions_);
  mesh_->SetColors(colors_);
  mesh_->SetUvs(0, uvs_);
  mesh_->SetIndices(indices_, MeshTopology::Triangles, 0);
}

}  // namespace kr
