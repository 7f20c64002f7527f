#pragma once

#include "platform/engine/ui/graphics/maskable_graphic.h"
#include "platform/engine/ui/layout/layout_roles.h"

namespace kr {

class Sprite;

/// Shows a sprite, or plain colour without one.
class Image : public Extends<Image, MaskableGraphic, ILayoutElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.Image", Module::EngineUI);
  static void Reflect(MemberTable& members);

  enum class Kind {
    Simple,
    Sliced,  ///< The sprite's border keeps its size, and the rest stretches.
    Tiled,   ///< The same, but the rest repeats.
    Filled,  ///< Only a share of it shows.
  };
  friend constexpr TypeDecl DeclareType(Kind) {
    return DeclareEnum("Engine.UI.Image+Kind", Module::EngineUI);
  }

  /// How a filled image grows. The round ones turn about a point and start at `fillOrigin`: a
  /// whole turn about the middle, a half turn about the middle of an edge, a quarter turn about a
  /// corner. A whole turn's way is in its name; the others follow `fillClockwise`.
  enum class Fill {
    Rightwards,
    Leftwards,
    Upwards,
    Downwards,
    Clockwise,
    CounterClockwise,
    HalfTurn,
    QuarterTurn,
  };
  friend constexpr TypeDecl DeclareType(Fill) {
    return DeclareEnum("Engine.UI.Image+Fill", Module::EngineUI);
  }

  Ref<Sprite> sprite() const { return sprite_; }
  void setSprite(const Ref<Sprite>& sprite);
  /// Shows in place of the sprite while it is set.
  Ref<Sprite> overrideSprite() const { return overrideSprite_; }
  void setOverrideSprite(const Ref<Sprite>& sprite);
  Ref<Sprite> activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  Kind kind() const { return kind_; }
  void setKind(Kind kind) { SetMeshField(kind_, kind); }
  /// For simple and filled images: shrinks it, around the pivot, to the sprite's proportions.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool preserve) { SetMeshField(preserveAspect_, preserve); }
  /// For sliced and tiled images: whether more than the border shows.
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool fill) { SetMeshField(fillCenter_, fill); }
  Fill fill() const { return fill_; }
  void setFill(Fill fill) { SetMeshField(fill_, fill); }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { SetMeshField(fillAmount_, Math::Clamp01(amount)); }
  /// Where a round fill starts, from 0 to 3. A whole turn: the top, right, bottom or left edge.
  /// A half turn turns about the middle of the bottom, left, top or right edge. A quarter turn
  /// turns about the bottom left, top left, top right or bottom right corner.
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin);
  /// Setting it on a whole turn turns it the other way.
  bool fillClockwise() const;
  void setFillClockwise(bool clockwise);
  /// Scales the texels per unit of the sprite's border, so a sliced image's corners grow or
  /// shrink.
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void setPixelsPerUnitMultiplier(float multiplier);
  /// Kept: sprites here are drawn as their rectangles, having no meshes of their own.
  bool useSpriteMesh = false;
  /// Whether the sprite shown has a border to slice by.
  bool hasBorder() const;

  /// Texels to a unit of the canvas.
  float pixelsPerUnit() const;
  /// Gives its rectangle the sprite's own size.
  void SetNativeSize() override;

  Ref<Texture> mainTexture() const override;

  /// A pointer over a texel of the sprite whose alpha is below this misses the image; 0 lets all
  /// of the rectangle be hit.
  float alphaHitTestMinimumThreshold = 0;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;
  float preferredWidth() const override { return preferredSize().x; }
  float preferredHeight() const override { return preferredSize().y; }

 protected:
  void FillMesh(VertexBuilder& mesh) override;

 private:
  bool slices() const { return kind_ == Kind::Sliced || kind_ == Kind::Tiled; }
  float slicedPixelsPerUnit() const { return pixelsPerUnit() * pixelsPerUnitMultiplier_; }
  Vector2 preferredSize() const;
  Rect FittedRect() const;
  /// Where on the sprite's texture a point of the rectangle shows, in texels.
  Vector2 TexelAt(Vector2 local) const;

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  Kind kind_ = Kind::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  Fill fill_ = Fill::Rightwards;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace kr
