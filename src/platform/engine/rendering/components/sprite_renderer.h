#pragma once

#include <optional>

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/textures/sprite.h"

namespace kr {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
constexpr TypeDecl DeclareType(SpriteDrawMode) {
  return DeclareEnum("Engine.SpriteDrawMode", Module::Engine, 3);
}

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
constexpr TypeDecl DeclareType(SpriteMaskInteraction) {
  return DeclareEnum("Engine.SpriteMaskInteraction", Module::Engine, 3);
}

/// What a sprite's distance to the camera is measured from when sorting.
enum class SpriteSortPoint { Center, Pivot };
constexpr TypeDecl DeclareType(SpriteSortPoint) {
  return DeclareEnum("Engine.SpriteSortPoint", Module::Engine, 2);
}

/// Draws a tinted sprite. It starts with the shared material of the "Sprite" shader.
class SpriteRenderer : public Extends<SpriteRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.SpriteRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  SpriteRenderer() { setSharedMaterial(Material::Shared("Sprite")); }

  Bounds ownLocalBounds() const override;
  void AddDraws(DrawList& draws) override;

  /// In units. Drawn simply, it is the sprite's own; otherwise what was set, which starts as the
  /// sprite's own.
  Vector2 size() const;
  void setSize(Vector2 size) { size_ = size; }

  Ref<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;  ///< Only kept: all are drawn simply.
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;  ///< Only kept.
  SpriteSortPoint spriteSortPoint = SpriteSortPoint::Center;            ///< Only kept.

 private:
  Matrix4x4 flip() const { return Matrix4x4::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f, 1}); }

  std::optional<Vector2> size_;
};

}  // namespace kr
