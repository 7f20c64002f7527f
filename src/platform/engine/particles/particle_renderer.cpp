/*
 * Turns the particles and trails of the particle system on the same object into meshes, built anew
 * for the camera at each draw. Look refills `looks_` from the system, and the bounds, drawing and
 * baking read it only after Look has returned true. BuildMesh and BuildTrailMesh fill the same
 * vertex arrays in turn, so each hands its arrays to its mesh before the other starts. The
 * vertices are in world coordinates, which is why both draws use an identity matrix.
 */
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
  members.Field<&ParticleRenderer::cameraVelocityScale>("cameraVelocityScale");
  members.Field<&ParticleRenderer::renderMode>("renderMode");
  members.Field<&ParticleRenderer::sortMode>("sortMode");
  members.Field<&ParticleRenderer::sortingFudge>("sortingFudge");
  members.Field<&ParticleRenderer::minParticleSize>("minParticleSize");
  members.Field<&ParticleRenderer::maxParticleSize>("maxParticleSize");
  members.Field<&ParticleRenderer::alignment>("alignment");
  members.Field<&ParticleRenderer::normalDirection>("normalDirection");
  members.Field<&ParticleRenderer::allowRoll>("allowRoll");
  members.Field<&ParticleRenderer::shadowBias>("shadowBias");
  members.Field<&ParticleRenderer::enableGPUInstancing>("enableGPUInstancing");
  members.Copied<&ParticleRenderer::meshes_>();
  members.Field<&ParticleRenderer::maskInteraction>("maskInteraction");
  members.Field<&ParticleRenderer::trailMaterial>("trailMaterial");
  members.Field<&ParticleRenderer::pivot>("pivot");
  members.Field<&ParticleRenderer::flip>("flip");
}

void ParticleRenderer::GetVertexStreams(List<ParticleVertexStream>& streams) const {
  streams.Clear();
  for (const ParticleVertexStream stream : streams_) streams.Add(stream);
}

// The order matters beyond storage: BuildMesh gives the custom streams their texture coordinate
// channels in the order of this list.
void ParticleRenderer::SetVertexStreams(List<ParticleVertexStream>& streams) {
  streams_ = streams.ToArray();
}

// Derived from the world bounds, because the particles' positions are in world coordinates
// whatever the object's own transform is.
Bounds ParticleRenderer::ownLocalBounds() const {
  return TransformBounds(transform()->worldToLocalMatrix(), bounds());
}

Bounds ParticleRenderer::ownBounds() const {
  if (!Look()) return {transform()->position()};
  // Starts at a particle rather than at a default box, which would draw the world's origin into
  // the bounds.
  Bounds bounds = {looks_.front().position};
  // Trails lie behind their particles, and are as wide as a particle or wider.
  std::vector<ParticleTrailVertex> trail;
  std::vector<int> ends;
  GetComponent<ParticleSystem>()->GetTrailLooks(trail, ends);
  float widest = 0;
  for (const ParticleTrailVertex& point : trail) {
    bounds.Encapsulate(point.position);
    widest = std::max(widest, std::abs(point.width));
  }
  float largest = 0;
  for (const ParticleLook& look : looks_) {
    bounds.Encapsulate(look.position);
    largest = std::max({largest, std::abs(look.size), std::abs(look.height)});
  }
  // Half the diagonal of the largest square, however it is turned; a mesh may reach further.
  float reach = 0.7072f;
  if (renderMode == ParticleRenderMode::Mesh) {
    for (const Ref<Mesh>& each : meshes_) {
      if (!each) continue;
      const Bounds around = each->bounds();
      // The furthest that a point of the mesh's box can lie from the particle at size 1, however
      // it is turned. A centred cube with extents of 0.5 and no pivot gives about 0.866, which
      // replaces 0.7072.
      reach = std::max(reach, (around.center + pivot).magnitude() + around.extents.magnitude());
    }
  }
  // Particles and trails share one margin, the larger of the two. With a largest size of 2, a
  // reach of 0.7072 and a widest trail of 1, each side moves out by max(1.4144, 0.5) = 1.4144.
  bounds.extents += Vector3::one() * std::max(largest * reach, widest / 2);
  return bounds;
}

void ParticleRenderer::AddDraws(DrawList& draws) {
  if (!Look()) return;
  if (!mesh_) mesh_ = New<Mesh>();
  BuildMesh(draws.camera(), *mesh_);
  AddMeshDraws(draws, mesh_, Matrix4x4::identity());
  AddTrails(draws);
}

// Uses the system without a null check, so it must run after Look has returned true, which proves
// that there is one.
void ParticleRenderer::AddTrails(DrawList& draws) {
  GetComponent<ParticleSystem>()->GetTrailLooks(trailPoints_, trailEnds_);
  if (trailEnds_.empty() || materialCount() == 0) return;
  if (!trailMesh_) trailMesh_ = New<Mesh>();
  BuildTrailMesh(draws.camera());
  DrawItem item = MakeDraw(trailMesh_, Matrix4x4::identity());
  if (trailMaterial) item.material = trailMaterial;
  draws.Add(std::move(item));
}

// Each entry of `trailEnds_` is the index just past a trail's last point: ends of 3 and 5 mean
// points 0 to 2 and 3 to 4. Every point becomes two vertices, and every stretch between neighbours
// two triangles.
void ParticleRenderer::BuildTrailMesh(const Ref<Camera>& camera) {
  positions_.clear();
  colors_.clear();
  uvs_.clear();
  indices_.clear();
  const Ref<Transform> eye = camera ? camera->transform() : nullptr;
  int first = 0;
  for (const int end : trailEnds_) {
    const std::span<const ParticleTrailVertex> trail(trailPoints_.data() + first, end - first);
    const int last = static_cast<int>(trail.size()) - 1;
    for (int i = 0; i <= last; ++i) {
      const Vector3 point = trail[i].position;
      // The line of sight to this point. It is the same everywhere for an orthographic camera, but
      // differs from point to point in perspective.
      const Vector3 facing = !eye                   ? Vector3::forward()
                             : camera->orthographic ? eye->forward()
                                                    : point - eye->position();
      // The direction between the neighbours on either side, clamped at the ends. Of three points,
      // the first uses 1 - 0, the middle one 2 - 0 and the last 2 - 1.
      const Vector3 along =
          trail[std::min(i + 1, last)].position - trail[std::max(i - 1, 0)].position;
      // At right angles to both the sight and the trail, so that the band turns its full width to
      // the camera.
      const Vector3 across = Vector3::Cross(facing, along).normalized() * (trail[i].width / 2);
      const auto u = static_cast<float>(i) / static_cast<float>(last);
      positions_.insert(positions_.end(), {point - across, point + across});
      colors_.insert(colors_.end(), 2, trail[i].color);
      uvs_.insert(uvs_.end(), {{u, 0}, {u, 1}});
      // The triangles below also use the next point's two vertices, which the next pass adds, so
      // the last point must not start any.
      if (i == last) continue;
      const auto pair = static_cast<int>(positions_.size()) - 2;
      for (int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(pair + corner);
    }
    first = end;
  }
  trailMesh_->Clear(false);
  trailMesh_->SetVertices(positions_);
  trailMesh_->SetColors(colors_);
  trailMesh_->SetUvs(0, uvs_);
  trailMesh_->SetIndices(indices_, MeshTopology::Triangles, 0);
}

// Empties the mesh even when there are no particles, so nothing of its earlier content stays.
// Trails are not baked.
void ParticleRenderer::BakeMesh(const Ref<Mesh>& into, const Ref<Camera>& camera) {
  Mesh& mesh = *into;
  RequireAlive();
  mesh.Clear();
  if (Look()) BuildMesh(camera, mesh);
}

// `looks_` is mutable so that the const bounds can refill it too. An object without a particle
// system counts as having nothing to draw.
bool ParticleRenderer::Look() const {
  looks_.clear();
  if (!isAttached()) return false;
  const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (system) system->GetLooks(looks_);
  return !looks_.empty();
}

// Slots beyond the returned number are left as they were: three meshes into two slots copies two
// and returns 2.
int ParticleRenderer::GetMeshes(std::span<Ref<Mesh>> into) const {
  const size_t count = std::min(into.size(), meshes_.size());
  std::copy_n(meshes_.begin(), count, into.begin());
  return static_cast<int>(count);
}

void ParticleRenderer::SetMeshes(std::span<const Ref<Mesh>> meshes, int count) {
  // The sign is tested before the conversion to an unsigned size. A count of 5 for three meshes
  // keeps three, and 0 empties the list.
  if (count >= 0) meshes = meshes.first(std::min<size_t>(count, meshes.size()));
  meshes_.assign(meshes.begin(), meshes.end());
}

void ParticleRenderer::DropReferences() {
  meshes_.clear();
  Super::DropReferences();
}

// Replaces only the first entry and keeps the others. A null mesh still takes up a slot, which
// AddMeshes passes over when it draws.
void ParticleRenderer::setMesh(const Ref<Mesh>& mesh) {
  if (meshes_.empty()) meshes_.resize(1);
  meshes_.front() = mesh;
}

void ParticleRenderer::BuildMesh(const Ref<Camera>& camera, Mesh& mesh) {
  positions_.clear();
  colors_.clear();
  uvs_.clear();
  indices_.clear();
  customStreams_.clear();
  // Collects each custom stream once, counted from Custom1: Custom2 gives 1, while UV gives -1 and
  // is skipped. Without duplicates there are never more entries than `customs_` has slots.
  for (const ParticleVertexStream stream : streams_) {
    const int custom = static_cast<int>(stream) - static_cast<int>(ParticleVertexStream::Custom1);
    if (custom >= 0 && custom < kParticleCustomStreams &&
        !std::ranges::count(customStreams_, custom))
      customStreams_.push_back(custom);
  }
  for (std::vector<Vector4>& values : customs_) values.clear();
  // The None mode counts as drawn and leaves the mesh empty. AddMeshes returns false only before
  // it has added anything, so falling back to squares never mixes the two.
  const bool drawn = renderMode == ParticleRenderMode::None ||
                     (renderMode == ParticleRenderMode::Mesh && AddMeshes());
  if (!drawn) AddSquares(camera);
  mesh.Clear(false);
  mesh.SetVertices(positions_);
  mesh.SetColors(colors_);
  mesh.SetUvs(0, uvs_);
  // Channel 0 holds the texture's own coordinates. A list naming Custom2 before Custom1 puts
  // Custom2 in channel 1 and Custom1 in channel 2.
  for (size_t i = 0; i < customStreams_.size(); ++i)
    mesh.SetUvs(static_cast<int>(i) + 1, customs_[i]);
  mesh.SetIndices(indices_, MeshTopology::Triangles, 0);
}

// Must be called once for each particle with exactly the number of vertices just added, or the
// custom values fall out of step with the positions.
void ParticleRenderer::AddCustoms(const ParticleLook& look, int vertices) {
  for (size_t i = 0; i < customStreams_.size(); ++i)
    customs_[i].insert(customs_[i].end(), vertices, look.custom[customStreams_[i]]);
}

void ParticleRenderer::AddSquares(const Ref<Camera>& camera) {
  const Ref<Transform> eye = camera ? camera->transform() : nullptr;
  Vector3 right = eye ? eye->right() : Vector3::right();
  Vector3 up = eye ? eye->up() : Vector3::up();
  if (renderMode == ParticleRenderMode::HorizontalBillboard) {
    right = Vector3::right();
    up = Vector3::forward();
  } else if (renderMode == ParticleRenderMode::VerticalBillboard) {
    up = Vector3::up();
    // The camera's right without its vertical part, so that the square stays upright. A camera
    // rolled by 90 degrees may leave nothing of it, and the world's right steps in.
    const Vector3 level = {right.x, 0, right.z};
    right = level.sqrMagnitude() > 0 ? level.normalized() : Vector3::right();
  }
  for (const ParticleLook& look : looks_) {
    const float turn = look.rotation * Math::kDegToRad;
    // Turning counter-clockwise as the camera sees it.
    const Vector3 across = (right * std::cos(turn) + up * std::sin(turn)) * (look.size / 2);
    const Vector3 along = (up * std::cos(turn) - right * std::sin(turn)) * (look.height / 2);
    // `across` and `along` are half the square's sides, hence the doubling: a pivot of 0.5 across
    // moves a square of size 2 by 1 unit.
    const Vector3 centre = look.position + across * (2 * pivot.x) + along * (2 * pivot.y);
    const auto first = static_cast<int>(positions_.size());
    positions_.insert(positions_.end(), {centre - across - along, centre + across - along,
                                         centre + across + along, centre - across + along});
    colors_.insert(colors_.end(), 4, look.color);
    const Rect& uv = look.uvs;
    uvs_.insert(uvs_.end(), {{uv.x, uv.y},
                             {uv.x + uv.width, uv.y},
                             {uv.x + uv.width, uv.y + uv.height},
                             {uv.x, uv.y + uv.height}});
    AddCustoms(look, 4);
    // Two triangles that share the diagonal from corner 0 to corner 2; the corners above run round
    // the square, unlike the pairs of a trail.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
}

bool ParticleRenderer::AddMeshes() {
  const auto usable = [](const Ref<Mesh>& each) { return each && each->vertexCount() > 0; };
  const auto firstUsable = std::ranges::find_if(meshes_, usable);
  if (firstUsable == meshes_.end()) return false;
  // The search above proves that the list is not empty, so the remainder is defined. With three
  // meshes, a key of 7 picks index 1.
  for (const ParticleLook& look : looks_) {
    // Each particle keeps the mesh that its key picks; one that cannot be drawn gives way.
    const Ref<Mesh>& picked = meshes_[look.meshKey % meshes_.size()];
    const Mesh& shape = usable(picked) ? *picked : **firstUsable;
    const Matrix4x4 place = Matrix4x4::TRS(
        look.position, Quaternion::Euler({look.rotationXY.x, look.rotationXY.y, look.rotation}),
        {look.size, look.height, look.depth});
    const auto first = static_cast<int>(positions_.size());
    const std::vector<Color> tints = shape.colors();
    const std::vector<Vector2> uvs = shape.uv(0);
    for (int v = 0; v < shape.vertexCount(); ++v) {
      const Vector3 corner = shape.channel(VertexAttribute::Position).Get(v).xyz();
      // The pivot is added before the matrix applies, so it is scaled and turned with the
      // particle.
      positions_.push_back(place.MultiplyPoint3x4(corner + pivot));
      // Meshes without colours or coordinates still add one of each per vertex, which keeps the
      // arrays the same length.
      colors_.push_back(tints.empty() ? look.color : look.color * tints[v]);
      uvs_.push_back(uvs.empty() ? Vector2() : uvs[v]);
    }
    AddCustoms(look, shape.vertexCount());
    // The mesh counts its vertices from 0, so its indices are moved past those already added.
    for (int corner : shape.triangles()) indices_.push_back(first + corner);
  }
  return true;
}

}  // namespace kr
