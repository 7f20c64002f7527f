#pragma once

#include <optional>

#include "platform/engine/math/rect.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/ui/graphics/ui_vertex.h"

namespace kr {

class Material;
class Mesh;
class Texture;
class VertexBuilder;

/// What a canvas draws for one object: vertices in the object's space, and one or more parts.
class CanvasRenderer : public Extends<CanvasRenderer, Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.CanvasRenderer", Module::Engine);
  static constexpr int kMostParts = 64;

  /// Triangles that are drawn alike. Null stands for the UI's own material, and for the material's
  /// own texture.
  struct Part {
    std::vector<int> indices;
    Ref<Material> material;
    Ref<Texture> texture;
  };

  /// Each takes a copy; a mesh gives a part for each of its sub-meshes. Materials stay as they are.
  void SetGeometry(const VertexBuilder& geometry);
  void SetMesh(const Ref<Mesh>& mesh);
  void Clear();

  void SetMaterial(int part, const Ref<Material>& material, const Ref<Texture>& texture);
  Ref<Material> GetMaterial(int part) const;

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<Part>& parts() const { return parts_; }
  /// Around the vertices and the origin.
  Rect bounds() const { return bounds_; }
  /// Changes with the vertices and indices.
  int version() const { return version_; }

  /// Multiplies the colours of the vertices.
  Color tint = Color::white();
  bool culled = false;
  /// In the space of the root canvas.
  std::optional<Rect> clipRect;
  Vector2 clipSoftness;

 protected:
  void DropReferences() override;

 private:
  Part& PartAt(int index);
  void SetVertices(std::vector<UIVertex> vertices);

  std::vector<UIVertex> vertices_;
  std::vector<Part> parts_;
  Rect bounds_;
  int version_ = 0;
};

}  // namespace kr
