#pragma once

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/ui/graphics/maskable_graphic.h"
#include "platform/engine/ui/layout/layout_roles.h"

namespace kr {

/// An image that is both sliced by its sprite's border and filled to a share, as a bar with round
/// ends needs.
class SlicedFilledImage : public Extends<SlicedFilledImage, MaskableGraphic, ILayoutElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("SlicedFilledImage", Module::Framework);
  static void Reflect(MemberTable& members);

  enum class FillDirection { Right, Left, Up, Down };
  friend constexpr TypeDecl DeclareType(FillDirection) {
    return DeclareEnum("SlicedFilledImage+FillDirection", Module::Framework);
  }

  Ref<Sprite> sprite() const { return sprite_; }
  void setSprite(const Ref<Sprite>& sprite);
  /// Reads as the sprite that shows.
  Ref<Sprite> overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void setOverrideSprite(const Ref<Sprite>& sprite);
  bool hasBorder() const;

  FillDirection fillDirection() const { return fillDirection_; }
  void setFillDirection(FillDirection direction) { SetMeshField(fillDirection_, direction); }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { SetMeshField(fillAmount_, Math::Clamp01(amount)); }
  bool fillCenter() const { return fillCenter_; }
  void setFillCenter(bool fill) { SetMeshField(fillCenter_, fill); }

  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void setPixelsPerUnitMultiplier(float factor) {
    pixelsPerUnitMultiplier_ = std::max(0.01f, factor);
  }
  /// Texels to one unit of the canvas.
  float pixelsPerUnit() const;

  Ref<Texture> mainTexture() const override;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;
  float preferredWidth() const override { return preferredSize().x; }
  float preferredHeight() const override { return preferredSize().y; }

  void OnBeforeSerialize() {}
  void OnAfterDeserialize() { fillAmount_ = Math::Clamp01(fillAmount_); }
  void Awake() override { OnAfterDeserialize(); }

  /// Above 0, the pointer hits only filled texels that are at least so opaque.
  float alphaHitTestMinimumThreshold = 0;

 protected:
  void FillMesh(VertexBuilder& mesh) override;

 private:
  /// Where the three slices of one axis begin and end.
  using Cuts = std::array<float, 4>;

  int fillAxis() const;
  bool fillsBackwards() const;
  Vector2 preferredSize() const;
  /// Where the slices of `drawing` begin and end. Its borders grow or shrink as `drawing` differs
  /// from the plain rectangle, and give way to each other where they would overlap.
  Cuts PositionCuts(int axis, Rect drawing) const;
  Cuts TextureCuts(int axis) const;
  void AddFilledQuad(VertexBuilder& mesh, Rect bounds, Rect uv, float share) const;

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  FillDirection fillDirection_ = FillDirection::Right;
  float fillAmount_ = 1;
  bool fillCenter_ = true;
  float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace kr
