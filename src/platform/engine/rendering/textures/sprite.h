#pragma once

#include <array>

#include "platform/engine/math/bounds.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

class Mesh;

/// A rectangle of a texture with a pivot and a size in world units.
class Sprite : public Extends<Sprite, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Sprite", Module::Engine);
  static void Reflect(MemberTable& members);

  /// `rect` and `border` are in texels; `pivot` runs from 0 to 1 across the rectangle.
  static Ref<Sprite> Create(const Ref<Texture2D>& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100, Vector4 border = {});

  const Ref<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  /// Sprites are never trimmed, so this is `rect()`.
  Rect textureRect() const { return rect_; }
  /// Where `textureRect()` lies in `rect()`: nothing is trimmed, so at its corner.
  Vector2 textureRectOffset() const { return {}; }
  /// Sprites keep the texture they were made from; an atlas only lists them.
  bool packed() const { return false; }
  /// The rectangle in texture coordinates.
  Rect uvRect() const;
  /// In texels from the rectangle's bottom left.
  Vector2 pivot() const { return Vector2::Scale(pivot_, rect_.size()); }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Left, bottom, right and top: what slicing leaves unstretched.
  Vector4 border() const { return border_; }
  Bounds bounds() const;

  /// Top left, top right, bottom left, bottom right; in units from the pivot.
  std::array<Vector2, 4> vertices() const;
  std::array<Vector2, 4> uv() const;
  std::array<uint16_t, 6> triangles() const { return {0, 1, 2, 2, 1, 3}; }

  /// The quad, shared by all who draw this sprite.
  const Ref<Mesh>& mesh();

 protected:
  void DropReferences() override;

 private:
  Rect localRect() const;

  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_ = {0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  Vector4 border_;
  Ref<Mesh> mesh_;
};

}  // namespace kr
