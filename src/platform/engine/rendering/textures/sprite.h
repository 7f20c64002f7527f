#pragma once

#include <vector>

#include "platform/engine/math/bounds.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

class Mesh;

/// Whether a sprite's mesh follows its opaque texels or covers its whole rectangle.
enum class SpriteMeshType { FullRect, Tight };
constexpr TypeDecl DeclareType(SpriteMeshType) {
  return DeclareEnum("Engine.SpriteMeshType", Module::Engine);
}

enum class SpritePackingMode { Tight, Rectangle };
constexpr TypeDecl DeclareType(SpritePackingMode) {
  return DeclareEnum("Engine.SpritePackingMode", Module::Engine);
}

enum class SpritePackingRotation { None, FlipHorizontal, FlipVertical, Rotate180, Any = 15 };
constexpr TypeDecl DeclareType(SpritePackingRotation) {
  return DeclareEnum("Engine.SpritePackingRotation", Module::Engine);
}

/// A rectangle of a texture with a pivot and a size in world units. Its geometry is the
/// rectangle's quad unless a script gives it another.
class Sprite : public Extends<Sprite, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Sprite", Module::Engine);
  static void Reflect(MemberTable& members);

  /// How a sprite is made beyond its rectangle, pivot and scale.
  struct Extras {
    Vector4 border;
    /// Kept for the record: the geometry is the rectangle's quad, which leaves no edge to push out.
    uint32_t extrude = 1;
    /// Kept for the record: the mesh is the rectangle's quad either way.
    SpriteMeshType meshType = SpriteMeshType::Tight;
    /// Whether it gets one physics shape, its rectangle's outline, until a script gives others.
    bool fallbackPhysicsShape = true;
  };

  /// `rect` and `border` are in texels; `pivot` runs from 0 to 1 across the rectangle.
  static Ref<Sprite> Create(const Ref<Texture2D>& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100, Vector4 border = {});
  static Ref<Sprite> CreateWith(const Ref<Texture2D>& texture, Rect rect, Vector2 pivot,
                                float pixelsPerUnit, const Extras& extras);

  const Ref<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  /// Sprites are never trimmed, so this is `rect()`.
  Rect textureRect() const { return rect_; }
  /// Where `textureRect()` lies in `rect()`: nothing is trimmed, so at its corner.
  Vector2 textureRectOffset() const { return {}; }
  /// Sprites keep the texture they were made from; an atlas only lists them.
  bool packed() const { return false; }
  SpritePackingMode packingMode() const { return SpritePackingMode::Rectangle; }
  SpritePackingRotation packingRotation() const { return SpritePackingRotation::None; }
  /// The rectangle in texture coordinates.
  Rect uvRect() const;
  /// In texels from the rectangle's bottom left.
  Vector2 pivot() const { return Vector2::Scale(pivot_, rect_.size()); }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Left, bottom, right and top: what slicing leaves unstretched.
  Vector4 border() const { return border_; }
  uint32_t extrude() const { return extras_.extrude; }
  SpriteMeshType meshType() const { return extras_.meshType; }
  /// What the geometry covers, in units from the pivot.
  Bounds bounds() const;

  /// In units from the pivot. The quad's corners are top left, top right, bottom left, bottom
  /// right.
  std::vector<Vector2> vertices() const;
  std::vector<Vector2> uv() const;
  std::vector<uint16_t> triangles() const;
  /// Replaces the geometry. The vertices are in texels from the rectangle's bottom left and must
  /// lie in it; there must be whole triangles, of vertices that exist.
  void OverrideGeometry(std::span<const Vector2> vertices, std::span<const uint16_t> triangles);

  /// Outlines for physics, in units from the pivot.
  int GetPhysicsShapeCount() const { return static_cast<int>(physicsShapes_.size()); }
  int GetPhysicsShapePointCount(int shape) const;
  const std::vector<Vector2>& GetPhysicsShape(int shape) const;
  /// Each outline in texels from the rectangle's bottom left, of at least three points.
  void OverridePhysicsShape(std::span<const std::vector<Vector2>> shapes);

  /// The geometry, shared by all who draw this sprite.
  const Ref<Mesh>& mesh();

 protected:
  void DropReferences() override;

 private:
  Rect localRect() const;
  /// From texels from the rectangle's bottom left to units from the pivot.
  Vector2 ToLocal(Vector2 texel) const { return (texel - pivot()) / pixelsPerUnit_; }

  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_ = {0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  Vector4 border_;
  Extras extras_;
  /// Empty for the quad; in texels from the rectangle's bottom left.
  std::vector<Vector2> geometry_;
  std::vector<uint16_t> geometryTriangles_;
  std::vector<std::vector<Vector2>> physicsShapes_;
  Ref<Mesh> mesh_;
};

}  // namespace kr
