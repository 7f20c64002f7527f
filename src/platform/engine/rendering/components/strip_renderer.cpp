#include "platform/engine/rendering/components/strip_renderer.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/transform.h"

namespace kr {

namespace {

Vector3 ViewDirection(const Ref<Camera>& camera, Vector3 point) {
  if (!camera) return Vector3::forward();
  const Ref<Transform> eye = camera->transform();
  return camera->orthographic ? eye->forward() : point - eye->position();
}

/// How far along the whole each point lies, from 0 to 1.
std::vector<float> Progress(std::span<const Vector3> points) {
  std::vector<float> progress(points.size());
  for (size_t i = 1; i < points.size(); ++i) {
    progress[i] = progress[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  }
  const float length = progress.back();
  for (float& distance : progress) distance = length > 0 ? distance / length : 0;
  return progress;
}

}  // namespace

void StripRenderer::ReflectStrip(MemberTable& members) {
  members.Field<&StripRenderer::startWidth>("startWidth");
  members.Field<&StripRenderer::endWidth>("endWidth");
  members.Field<&StripRenderer::widthMultiplier>("widthMultiplier");
  members.Field<&StripRenderer::startColor>("startColor");
  members.Field<&StripRenderer::endColor>("endColor");
}

Bounds StripRenderer::ownBounds() const {
  const std::vector<Vector3> points = WorldPoints();
  if (points.empty()) return {transform()->position()};
  Bounds bounds = {points.front()};
  for (Vector3 point : points) bounds.Encapsulate(point);
  bounds.extents += Vector3::one() * std::max(startWidth, endWidth) * std::abs(widthMultiplier) / 2;
  return bounds;
}

void StripRenderer::AddDraws(DrawList& draws) {
  const std::vector<Vector3> points = WorldPoints();
  if (points.size() < 2) return;
  BuildMesh(points, draws.camera());
  AddMeshDraws(draws, mesh_, Matrix4x4::identity());
}

void StripRenderer::BuildMesh(std::span<const Vector3> points, const Ref<Camera>& camera) {
  const std::vector<float> progress = Progress(points);
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  for (int i = 0; i <= last; ++i) {
    const Vector3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
    const Vector3 across = Vector3::Cross(ViewDirection(camera, points[i]), along).normalized();
    const float width = Math::Lerp(startWidth, endWidth, progress[i]) * widthMultiplier;
    for (float side : {0.f, 1.f}) {
      indices.push_back(static_cast<int>(positions.size()));
      positions.push_back(points[i] + across * (side - 0.5f) * width);
      colors.push_back(Color::Lerp(startColor, endColor, progress[i]));
      uvs.push_back({progress[i], side});
    }
  }

  if (!mesh_) mesh_ = New<Mesh>();
  mesh_->SetVertices(positions);
  mesh_->SetColors(colors);
  mesh_->SetUvs(0, uvs);
  mesh_->SetIndices(indices, MeshTopology::TriangleStrip, 0);
}

}  // namespace kr
