#pragma once

#include "base/list.h"
#include "platform/engine/ui/graphics/ui_vertex.h"

namespace kr {

class Mesh;

/// Collects the vertices and triangles of a graphic. Indices are checked when the result is used.
class VertexBuilder : public Extends<VertexBuilder> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.VertexBuilder", Module::EngineUI);

  VertexBuilder() = default;
  explicit VertexBuilder(const Ref<Mesh>& mesh);
  static std::vector<UIVertex> VerticesOf(const Mesh& mesh);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int indexCount() const { return static_cast<int>(indices_.size()); }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

  void Clear();
  /// Gives back the memory of its vertices and triangles; it stays usable, and empty.
  void Dispose();
  void AddVertex(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddVertex(Vector3 position, Color32 color, Vector2 uv) {
    AddVertex({position, color, uv, {}});
  }
  void AddVertex(Vector3 position, Color32 color, Vector2 uv, Vector4 extra) {
    AddVertex({position, color, uv, extra});
  }
  void AddTriangle(int first, int second, int third);
  /// The triangles (0, 1, 2) and (2, 3, 0) over four new vertices.
  void AddQuad(std::span<const UIVertex, 4> corners);
  void AddRect(Rect bounds, Rect uv, Color32 color) { AddQuad(QuadOf(bounds, uv, color)); }

  UIVertex GetVertex(int index) const { return vertices_[CheckIndex(index, vertices_.size())]; }
  void SetVertex(int index, const UIVertex& vertex);

  /// Three vertices for each triangle: the first replaces what the list holds.
  void GetTriangleStream(const ListRef<UIVertex>& into) const;
  void AddTriangleStream(const ListRef<UIVertex>& stream);
  /// All vertices and all indices, replacing what the lists hold.
  void GetStreams(const ListRef<UIVertex>& vertices, const ListRef<int>& indices) const;
  /// Appends vertices and triangles over them: index 0 is the first vertex appended.
  void AddStreams(const ListRef<UIVertex>& vertices, const ListRef<int>& indices);

  void FillMesh(const Ref<Mesh>& mesh) const;
  /// Throws if an index names no vertex.
  void CheckIndices() const;

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace kr
