/*
 * Holds vertices and triangle indices as two plain lists, filled from a mesh, from quads or from
 * streams, and written out by FillMesh. Three successive indices make a triangle. Adding a
 * triangle by index checks nothing, which lets it come before its vertices; CheckIndices catches
 * bad ones before a mesh is filled.
 */
#include "platform/engine/ui/graphics/vertex_builder.h"

#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {
namespace {

template <class T>
void Scatter(const std::vector<T>& values, std::vector<UIVertex>& vertices, T UIVertex::*member) {
  // A channel shorter than the vertex list leaves the remaining vertices at their defaults, and
  // surplus values are ignored.
  for (size_t i = 0; i < values.size() && i < vertices.size(); ++i) vertices[i].*member = values[i];
}

template <class T>
std::vector<T> Gather(const std::vector<UIVertex>& vertices, T UIVertex::*member) {
  std::vector<T> values(vertices.size());
  for (size_t i = 0; i < values.size(); ++i) values[i] = vertices[i].*member;
  return values;
}

}  // namespace

VertexBuilder::VertexBuilder(const Ref<Mesh>& mesh)
    : vertices_(VerticesOf(*mesh)), indices_(mesh->triangles()) {}

std::vector<UIVertex> VertexBuilder::VerticesOf(const Mesh& mesh) {
  // White is the default colour, so a mesh without colours is not tinted.
  std::vector<UIVertex> vertices(mesh.vertexCount(), {{}, Color32::From(Color::white()), {}, {}});
  Scatter(mesh.vertices(), vertices, &UIVertex::position);
  Scatter(mesh.colors32(), vertices, &UIVertex::color);
  Scatter(mesh.uv(), vertices, &UIVertex::uv);
  Scatter(mesh.channel(Mesh::UvAttribute(1)).As<Vector4>(), vertices, &UIVertex::extra);
  return vertices;
}

void VertexBuilder::Dispose() {
  // Swapping with an empty vector releases the storage, whereas clear() would keep the capacity.
  std::vector<UIVertex>().swap(vertices_);
  std::vector<int>().swap(indices_);
}

void VertexBuilder::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexBuilder::AddTriangle(int first, int second, int third) {
  for (const int index : {first, second, third}) indices_.push_back(index);
}

void VertexBuilder::AddQuad(std::span<const UIVertex, 4> corners) {
  // Taken before the corners are added, as it is the index of the first. With 4 vertices present
  // the triangles are (4, 5, 6) and (6, 7, 4).
  const int first = vertexCount();
  for (const UIVertex& corner : corners) AddVertex(corner);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexBuilder::SetVertex(int index, const UIVertex& vertex) {
  vertices_[CheckIndex(index, vertices_.size())] = vertex;
}

void VertexBuilder::GetTriangleStream(const ListRef<UIVertex>& into) const {
  into->Clear();
  // A shared vertex is repeated for each use, so a quad of 4 vertices gives 6 entries.
  for (const int index : indices_) into->Add(GetVertex(index));
}

void VertexBuilder::AddTriangleStream(const ListRef<UIVertex>& stream) {
  // Checked before anything is added, so a refused stream leaves the builder as it was.
  if (stream->count() % 3 != 0) throw ArgumentException("A triangle needs three vertices.");
  for (const UIVertex& vertex : stream->span()) {
    // The index is pushed before its vertex, while the count still equals the place the vertex
    // will take.
    indices_.push_back(vertexCount());
    AddVertex(vertex);
  }
}

void VertexBuilder::GetStreams(const ListRef<UIVertex>& vertices,
                               const ListRef<int>& indices) const {
  vertices->Clear();
  indices->Clear();
  for (const UIVertex& vertex : vertices_) vertices->Add(vertex);
  for (const int index : indices_) indices->Add(index);
}

void VertexBuilder::AddStreams(const ListRef<UIVertex>& vertices, const ListRef<int>& indices) {
  if (indices->count() % 3 != 0) throw ArgumentException("A triangle needs three indices.");
  // Indices refer to the given list, not to the builder, and are checked before anything is
  // appended.
  for (const int index : indices->span()) CheckIndex(index, vertices->count());
  const int first = vertexCount();
  for (const UIVertex& vertex : vertices->span()) AddVertex(vertex);
  // With 4 vertices already present, index 2 becomes 6.
  for (const int index : indices->span()) indices_.push_back(first + index);
}

void VertexBuilder::FillMesh(const Ref<Mesh>& mesh) const {
  // Must come before Clear, so that a bad index throws while the mesh still has its old content.
  CheckIndices();
  mesh->Clear();
  mesh->SetVertices(Gather(vertices_, &UIVertex::position));
  mesh->SetColors(Gather(vertices_, &UIVertex::color));
  mesh->SetUvs(0, Gather(vertices_, &UIVertex::uv));
  mesh->SetUvs(1, Gather(vertices_, &UIVertex::extra));
  mesh->SetTriangles(indices_);
}

void VertexBuilder::CheckIndices() const {
  for (const int index : indices_) CheckIndex(index, vertices_.size());
}

}  // namespace kr
