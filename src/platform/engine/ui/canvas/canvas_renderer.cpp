/*
 * Keeps the vertices, parts and pop materials that one object gives to its canvas. New geometry
 * replaces the old as a whole: it goes through Clear, which raises the version, and then fills in
 * the vertices and the parts' indices. Setting a material or texture leaves the version alone. The
 * setters make a part that is not there yet, while the getters check the index against the parts
 * there are.
 */
#include "platform/engine/ui/canvas/canvas_renderer.h"

#include <algorithm>

#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/ui/graphics/vertex_builder.h"

namespace kr {

void CanvasRenderer::SetGeometry(const VertexBuilder& geometry) {
  Clear();
  geometry.CheckIndices();
  SetVertices(geometry.vertices());
  PartAt(0).indices = geometry.indices();
}

void CanvasRenderer::SetMesh(const Ref<Mesh>& mesh) {
  Clear();
  if (!mesh) return;
  SetVertices(VertexBuilder::VerticesOf(*mesh));
  for (int part = 0; part < mesh->subMeshCount(); ++part) {
    std::vector<int> indices = mesh->GetIndices(part);
    // The vertices must be in place by now, since each index is checked against their number.
    for (const int index : indices) CheckIndex(index, vertices_.size());
    // Keeps whole triangles: eight indices become 8 / 3 * 3 = 6.
    indices.resize(indices.size() / 3 * 3);
    PartAt(part).indices = std::move(indices);
  }
}

void CanvasRenderer::SetQuads(const ListRef<UIVertex>& quads) {
  VertexBuilder geometry;
  const std::span<const UIVertex> vertices = quads->span();
  // Ten vertices give two quads: i takes 0 and 4, and at 8 the sum 12 is past the end.
  for (size_t i = 0; i + 4 <= vertices.size(); i += 4) {
    geometry.AddQuad(vertices.subspan(i).first<4>());
  }
  SetGeometry(geometry);
}

void CanvasRenderer::GetVertices(const ListRef<UIVertex>& into) const {
  into->Clear();
  for (const UIVertex& vertex : vertices_) into->Add(vertex);
}

void CanvasRenderer::Clear() {
  ++version_;
  SetVertices({});
  for (Part& part : parts_) part.indices.clear();
}

void CanvasRenderer::SetMaterial(int part, const Ref<Material>& material,
                                 const Ref<Texture>& texture) {
  PartAt(part).material = material;
  PartAt(part).texture = texture;
}

void CanvasRenderer::SetMaterial(int part, const Ref<Material>& material) {
  PartAt(part).material = material;
}

Ref<Material> CanvasRenderer::GetMaterial(int part) const {
  return parts_[CheckIndex(part, parts_.size())].material;
}

void CanvasRenderer::SetTexture(int part, const Ref<Texture>& texture) {
  PartAt(part).texture = texture;
}

Ref<Texture> CanvasRenderer::GetTexture(int part) const {
  return parts_[CheckIndex(part, parts_.size())].texture;
}

void CanvasRenderer::setPartCount(int count) {
  CheckRange(0, count, kMostParts);
  // Dropped parts may take triangles with them, which the version must show; added ones are empty.
  if (count < partCount()) ++version_;
  parts_.resize(count);
}

void CanvasRenderer::setPopPartCount(int count) {
  CheckRange(0, count, kMostParts);
  popMaterials_.resize(count);
}

void CanvasRenderer::SetPopMaterial(int index, const Ref<Material>& material) {
  if (CheckIndex(index, kMostParts) >= popMaterials_.size()) popMaterials_.resize(index + 1);
  popMaterials_[index] = material;
}

Ref<Material> CanvasRenderer::GetPopMaterial(int index) const {
  return popMaterials_[CheckIndex(index, popMaterials_.size())];
}

void CanvasRenderer::NotePlace(const Matrix4x4& toCanvas, int absoluteDepth, int relativeDepth,
                               float alpha) {
  inheritedAlpha_ = alpha;
  // Compared before lastPlace_ is overwritten; the first call has nothing to compare with and
  // counts as not moved.
  hasMoved_ = lastPlace_ && *lastPlace_ != toCanvas;
  lastPlace_ = toCanvas;
  absoluteDepth_ = absoluteDepth;
  relativeDepth_ = relativeDepth;
}

bool CanvasRenderer::isFullyTransparent() const {
  // True without vertices too. Looks at the vertices' own alpha, not at tint or the inherited
  // alpha.
  return std::ranges::all_of(vertices_, [](const UIVertex& vertex) { return vertex.color.a == 0; });
}

void CanvasRenderer::DropReferences() {
  parts_.clear();
  popMaterials_.clear();
  alphaTexture = nullptr;
  Super::DropReferences();
}

CanvasRenderer::Part& CanvasRenderer::PartAt(int index) {
  // Growing may move the parts, so a reference from an earlier call must not be kept across this
  // one.
  if (CheckIndex(index, kMostParts) >= parts_.size()) parts_.resize(index + 1);
  return parts_[index];
}

void CanvasRenderer::SetVertices(std::vector<UIVertex> vertices) {
  vertices_ = std::move(vertices);
  // Both start at the origin, so vertices from x = 10 to 30 give bounds from 0 to 30.
  Vector2 min;
  Vector2 max;
  for (const UIVertex& vertex : vertices_) {
    min = Vector2::Min(min, vertex.position.xy());
    max = Vector2::Max(max, vertex.position.xy());
  }
  bounds_ = Rect::From(min, max - min);
}

}  // namespace kr
