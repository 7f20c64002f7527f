#include "framework/components/extensions/debug_draw_util.h"

#include <cmath>
#include <span>
#include <vector>

#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {
namespace {

void DrawOutline(std::span<const Vector3> points, Color color) {
  std::vector<int> indices(points.size() + 1);
  for (size_t i = 0; i < points.size(); ++i) indices[i] = static_cast<int>(i);

  const Ref<Mesh> mesh = New<Mesh>();
  mesh->SetVertices(points);
  mesh->SetColors(std::vector<Color>(points.size(), color));
  mesh->SetIndices(indices, MeshTopology::LineStrip, 0);
  Drawing::DrawMesh(mesh, Matrix4x4::identity(), Material::Shared("Sprite"));
}

}  // namespace

void DebugDrawUtil::DrawCircle(Vector3 center, float radius, Color color) {
  constexpr float kFullTurn = 6.2831855f;
  std::vector<Vector3> points;
  for (float angle = 0; angle < kFullTurn; angle += 0.1f) {
    points.push_back({center.x + std::cos(angle) * radius, 0, center.z + std::sin(angle) * radius});
  }
  DrawOutline(points, color);
}

void DebugDrawUtil::DrawRect(Vector3 center, float sizeX, float sizeZ, Color color) {
  const float left = center.x - sizeX / 2;
  const float right = center.x + sizeX / 2;
  const float near = center.z - sizeZ / 2;
  const float far = center.z + sizeZ / 2;
  const Vector3 corners[] = {{left, 0, near}, {right, 0, near}, {right, 0, far}, {left, 0, far}};
  DrawOutline(corners, color);
}

}  // namespace kr
