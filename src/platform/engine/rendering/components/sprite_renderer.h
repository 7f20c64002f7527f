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

/// How a tiled sprite fills its size: with whole tiles and a cut last one, or with whole tiles
/// that stretch until a further one fits by the adaptive threshold.
enum class SpriteTileMode { Continuous, Adaptive };
constexpr TypeDecl DeclareType(SpriteTileMode) {
  return DeclareEnum("Engine.SpriteTileMode", Module::Engine, 3);
}

/// What a sprite's distance to the camera is measured from when sorting.
enum class SpriteSortPoint { Center, Pivot };
constexpr TypeDecl DeclareType(SpriteSortPoint) {
  return DeclareEnum("Engine.SpriteSortPoint", Module::Engine, 2);
}

/// Draws a tinted sprite. Drawn simply, it has the sprite's own size; sliced, it fills its size
/// and stretches only the part of the sprite inside its border; tiled, it repeats that part. It
/// starts with the shared material of the "Sprite" shader.
class SpriteRenderer : public Extends<SpriteRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.SpriteRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  SpriteRenderer() { setSharedMaterial(Material::Shared("Sprite")); }

  /// In units. Drawn simply, it is the sprite's own; otherwise what was set, which starts as the
  /// sprite's own.
  Vector2 size() const;
  void setSize(Vector2 size) { size_ = size; }

  Ref<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  SpriteTileMode tileMode = SpriteTileMode::Continuous;
  /// How much of a further tile must fit before it is added, from 0 to 1.
  float adaptiveModeThreshold = 0.5f;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;  ///< Only kept.
  /// Transparent sprites are sorted by their distance from here to the camera.
  SpriteSortPoint spriteSortPoint = SpriteSortPoint::Center;

 protected:
  Bounds ownLocalBounds() const override;
  void AddDraws(DrawList& draws) override;
  void DropReferences() override;

 private:
  struct Span;

  Matrix4x4 flip() const { return Matrix4x4::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f, 1}); }
  /// The sprite's rectangle around its pivot, at the size it is drawn.
  Rect drawnRect() const;
  /// The sprite cut into patches that fill its size; null if it is drawn simply.
  Ref<Mesh> FittedMesh();
  /// Along one axis: where the patches lie, and which part of the texture each shows.
  std::vector<Span> SpansAlong(int axis) const;

  std::optional<Vector2> size_;
  Ref<Mesh> fitted_;
};

}  // namespace kr
