#pragma once

#include <optional>

#include "base/list.h"
#include "platform/engine/math/matrix4x4.h"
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
  /// Scripts set the number of parts, so it is capped well above what any UI mesh needs.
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
  /// Every four vertices make a quad, as a graphic makes them; a last incomplete one is dropped.
  void SetQuads(const ListRef<UIVertex>& quads);
  void Clear();

  void SetMaterial(int part, const Ref<Material>& material, const Ref<Texture>& texture);
  /// Keeps the part's texture.
  void SetMaterial(int part, const Ref<Material>& material);
  Ref<Material> GetMaterial(int part) const;
  void SetTexture(int part, const Ref<Texture>& texture);
  Ref<Texture> GetTexture(int part) const;
  /// Growing adds parts without triangles; shrinking drops the last parts and their triangles.
  int partCount() const { return static_cast<int>(parts_.size()); }
  void setPartCount(int count);

  /// The materials that would undo a stencil mask after the children; kept, since masks here
  /// clip by rectangle and need no undoing.
  int popPartCount() const { return static_cast<int>(popMaterials_.size()); }
  void setPopPartCount(int count);
  void SetPopMaterial(int index, const Ref<Material>& material);
  Ref<Material> GetPopMaterial(int index) const;

  /// Clips to `rect`, in the space of the root canvas, until told otherwise or until a mask
  /// above it decides again.
  void ClipToRect(Rect rect) { clipRect = rect; }
  void StopClipping() { clipRect.reset(); }

  float alpha() const { return tint.a; }
  void setAlpha(float alpha) { tint.a = alpha; }

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  /// Copies its vertices into the list, replacing what it holds.
  void GetVertices(const ListRef<UIVertex>& into) const;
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
  /// Where the alpha of every part's texture comes from instead, when not null: its red channel.
  Ref<Texture> alphaTexture;
  /// Skips a renderer all of whose vertices are fully transparent.
  bool cullTransparentMesh = false;

  /// Whether its place on the canvas changed between the last two times the canvas was drawn.
  bool hasMoved() const { return hasMoved_; }
  /// Its place in the drawing order of all canvases, and within its own canvas's layer; -1 until
  /// it has been drawn.
  int absoluteDepth() const { return absoluteDepth_; }
  int relativeDepth() const { return relativeDepth_; }
  /// Said by the canvas as it collects its items.
  void NotePlace(const Matrix4x4& toCanvas, int absoluteDepth, int relativeDepth, float alpha);
  /// What the canvas groups above it multiply its alpha by, as of the last update.
  float GetInheritedAlpha() const { return inheritedAlpha_; }
  bool isFullyTransparent() const;

 protected:
  void DropReferences() override;

 private:
  Part& PartAt(int index);
  void SetVertices(std::vector<UIVertex> vertices);

  std::vector<UIVertex> vertices_;
  std::vector<Part> parts_;
  std::vector<Ref<Material>> popMaterials_;
  Rect bounds_;
  std::optional<Matrix4x4> lastPlace_;
  bool hasMoved_ = false;
  int absoluteDepth_ = -1;
  int relativeDepth_ = -1;
  float inheritedAlpha_ = 1;
  int version_ = 0;
};

}  // namespace kr
