/*
 * Gathers neighbouring items of equal material and texture into a run, and draws the run as one
 * mesh in world space or, when it is short, item by item. Add flushes by itself when an item
 * breaks the run, so items are drawn in the order in which they came. Only pointers to the items
 * are held until then. Add checks nothing, so callers ask Accepts first: Join reads neither the
 * sub-mesh nor the block or clip of an item.
 */
#include "platform/engine/rendering/commands/draw_batcher.h"

#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

namespace {

// Beyond the one and below the other, moving vertices costs more than the draws that it saves.
constexpr int kMostVertices = 16;
constexpr size_t kShortestRun = 4;

struct Geometry {
  /// Empty for a mesh that cannot be drawn.
  static Geometry Of(Mesh& mesh) {
    // The item then adds nothing to the joined mesh, while the rest of its run is still drawn.
    if (!IsAlive(&mesh) || !mesh.Resident()) return {};
    Geometry geometry = {mesh.vertices(), mesh.colors(), mesh.uv(), mesh.triangles()};
    // Every vertex needs a colour and a UV, or those of the next item would slide onto this one's
    // vertices. White leaves the item's tint as it is.
    geometry.colors.resize(mesh.vertexCount(), Color::white());
    geometry.uvs.resize(mesh.vertexCount());
    // Cuts an incomplete last triangle, 8 indices to 6, since leftovers would shift the triangles
    // of the items after it.
    geometry.indices.resize(geometry.indices.size() / 3 * 3);
    return geometry;
  }

  void Append(const Geometry& source, const DrawItem& item) {
    const auto firstVertex = static_cast<int>(positions.size());
    for (Vector3 position : source.positions) {
      positions.push_back(item.matrix.MultiplyPoint3x4(position));
    }
    for (Color color : source.colors) colors.push_back(color * item.tint);
    uvs.insert(uvs.end(), source.uvs.begin(), source.uvs.end());
    // Indices count from their own mesh's first vertex: after an item of 4 vertices, index 2
    // becomes 6.
    for (int index : source.indices) indices.push_back(firstVertex + index);
  }

  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
};

/// Kept from one batch to the next, with its storage on the device.
struct JoinedMesh {
  Ref<Mesh> mesh;
};

Ref<Mesh> Join(std::span<const DrawItem* const> run) {
  Geometry joined;
  Geometry source;
  const Mesh* sourceMesh = nullptr;
  for (const DrawItem* item : run) {
    // Reads the geometry again only when the mesh differs from the previous item's.
    if (std::exchange(sourceMesh, item->mesh.get()) != item->mesh.get()) {
      source = Geometry::Of(*item->mesh);
    }
    joined.Append(source, *item);
  }

  Ref<Mesh>& mesh = Service<JoinedMesh>().mesh;
  if (!mesh) mesh = New<Mesh>();
  mesh->SetVertices(joined.positions);
  mesh->SetColors(joined.colors);
  mesh->SetUvs(0, joined.uvs);
  mesh->SetTriangles(joined.indices);
  return mesh;
}

}  // namespace

bool DrawBatcher::Accepts(const DrawItem& item) {
  const Mesh& mesh = *item.mesh;
  return item.material->shader()->definition().batches && !item.block && !item.clip &&
         item.subMesh == 0 && mesh.subMeshCount() == 1 && mesh.vertexCount() <= kMostVertices &&
         mesh.GetSubMesh(0).topology == MeshTopology::Triangles;
}

void DrawBatcher::Add(const DrawItem& item) {
  const bool continuesRun = !run_.empty() && run_.back()->material == item.material &&
                            run_.back()->texture == item.texture;
  if (!continuesRun) Flush();
  run_.push_back(&item);
}

void DrawBatcher::Flush() {
  Painter& painter = Service<Painter>();
  // Three items are drawn singly, four are joined. An empty run also comes here and draws nothing.
  if (run_.size() < kShortestRun) {
    for (const DrawItem* item : run_) painter.Draw(*item, *item->material, 0);
  } else {
    const DrawItem& first = *run_.front();
    // Matrix and tint keep their defaults because Append has already applied them to each vertex.
    painter.Draw({.mesh = Join(run_), .texture = first.texture}, *first.material, 0);
  }
  run_.clear();
}

}  // namespace kr
