/*
 * Draws a sprite cut into nine cells by its borders and shows only the share that fillAmount_
 * allows. PositionCuts and TextureCuts give matching cuts for an axis, in canvas units and in
 * texture coordinates; FillMesh pairs them cell by cell, and AddFilledQuad shortens the cell where
 * the fill ends. The hit test uses the same cuts to get from a point to a texel. The sprite is
 * read through overrideSprite(), so an override replaces size, borders and texture together.
 */
#include "framework/components/ui/sliced_filled_image.h"

#include "base/members.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/services/log.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/rect_utility.h"

namespace kr {

namespace {

constexpr float kUsualPixelsPerUnit = 100;
constexpr float kLeastFill = 0.001f;

Rect Cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
  return Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
}

}  // namespace

void SlicedFilledImage::Reflect(MemberTable& members) {
  members.Field<&SlicedFilledImage::sprite_>("m_Sprite");
  members.Field<&SlicedFilledImage::fillDirection_>("m_FillDirection");
  members.Field<&SlicedFilledImage::fillAmount_>("m_FillAmount");
  members.Field<&SlicedFilledImage::fillCenter_>("m_FillCenter");
  members.Field<&SlicedFilledImage::pixelsPerUnitMultiplier_>("m_PixelsPerUnitMultiplier");
}

void SlicedFilledImage::setSprite(const Ref<Sprite>& sprite) {
  if (Change(sprite_, sprite)) SetAllDirty();
}

void SlicedFilledImage::setOverrideSprite(const Ref<Sprite>& sprite) {
  if (Change(overrideSprite_, sprite)) SetAllDirty();
}

bool SlicedFilledImage::hasBorder() const {
  return overrideSprite() && overrideSprite()->border() != Vector4();
}

// A larger result means thinner borders: with 100 for the sprite, a multiplier of 2 and 100 for
// the canvas it is 2, so a border of 20 texels takes 10 units.
float SlicedFilledImage::pixelsPerUnit() const {
  const float own = overrideSprite() ? overrideSprite()->pixelsPerUnit() : kUsualPixelsPerUnit;
  const float reference = canvas() ? canvas()->referencePixelsPerUnit : kUsualPixelsPerUnit;
  return own * pixelsPerUnitMultiplier_ / reference;
}

Ref<Texture> SlicedFilledImage::mainTexture() const {
  if (const Ref<Sprite> active = overrideSprite()) return active->texture();
  if (material() && material()->mainTexture()) return material()->mainTexture();
  return Super::mainTexture();
}

int SlicedFilledImage::fillAxis() const {
  return fillDirection_ == FillDirection::Right || fillDirection_ == FillDirection::Left ? 0 : 1;
}

bool SlicedFilledImage::fillsBackwards() const {
  return fillDirection_ == FillDirection::Left || fillDirection_ == FillDirection::Down;
}

/// The least that shows the borders whole: nothing for a sprite without borders, which stretches
/// to any size.
Vector2 SlicedFilledImage::preferredSize() const {
  const Ref<Sprite> active = overrideSprite();
  if (!active) return {};
  const Vector4 border = active->border();
  return Vector2{border.x + border.z, border.y + border.w} / pixelsPerUnit();
}

// Components axis and axis + 2 of the border are the near and the far side. If they come to 20 and
// 30 units, a size of 100 from 0 gives 0, 20, 70, 100; a size of 40 squeezes them by 0.8 and gives
// 0, 16, 16, 40, with an empty middle.
SlicedFilledImage::Cuts SlicedFilledImage::PositionCuts(int axis, Rect drawing) const {
  const float start = drawing.min()[axis];
  const float size = drawing.size()[axis];
  const float plain = rect().size()[axis];
  const Vector4 border =
      overrideSprite()->border() / pixelsPerUnit() * (plain != 0 ? size / plain : 1);
  const float borders = border[axis] + border[axis + 2];
  const float squeeze = borders > size && borders != 0 ? size / borders : 1;
  return {start, start + border[axis] * squeeze, start + size - border[axis + 2] * squeeze,
          start + size};
}

// Turns texels into texture coordinates: a sprite 64 texels wide that spans 0 to 0.5, with borders
// of 16, is cut at 0, 0.125, 0.375 and 0.5. The factor fits this axis only, and only this axis's
// two components are read.
SlicedFilledImage::Cuts SlicedFilledImage::TextureCuts(int axis) const {
  const Ref<Sprite> active = overrideSprite();
  const Rect uv = active->uvRect();
  const Vector4 border = active->border() * (uv.size()[axis] / active->rect().size()[axis]);
  return {uv.min()[axis], uv.min()[axis] + border[axis], uv.max()[axis] - border[axis + 2],
          uv.max()[axis]};
}

void SlicedFilledImage::FillMesh(VertexBuilder& mesh) {
  if (!overrideSprite()) return Super::FillMesh(mesh);
  mesh.Clear();
  if (fillAmount_ < kLeastFill) return;
  // On a pixel-perfect canvas the corners lie on whole pixels, and the borders follow them.
  const Rect drawing = GetPixelAdjustedRect();
  if (!hasBorder()) return AddFilledQuad(mesh, drawing, overrideSprite()->uvRect(), fillAmount_);

  const std::array positions = {PositionCuts(0, drawing), PositionCuts(1, drawing)};
  const std::array texture = {TextureCuts(0), TextureCuts(1)};
  const Cuts& along = positions[fillAxis()];
  const float span = along[3] > along[0] ? along[3] - along[0] : 1;
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      if (column == 1 && row == 1 && !fillCenter_) continue;
      const int slice = fillAxis() == 0 ? column : row;
      const float near = (along[slice] - along[0]) / span;
      const float far = (along[slice + 1] - along[0]) / span;
      // How far from the filling side the slice begins. With cuts at 0, 20, 80, 100 and a fill of
      // 0.5 to the right, the first slice gets 0.5 / 0.2 and is whole, the middle gets 0.3 / 0.6
      // and is halved, and the last begins at 0.8 and is skipped.
      const float start = fillsBackwards() ? 1 - far : near;
      // An equal start is skipped too, so an empty slice never divides zero by zero; its share
      // becomes infinite and counts as whole.
      if (start >= fillAmount_) continue;
      AddFilledQuad(mesh, Cell(positions[0], positions[1], column, row),
                    Cell(texture[0], texture[1], column, row),
                    (fillAmount_ - start) / (far - near));
    }
  }
}

void SlicedFilledImage::AddFilledQuad(VertexBuilder& mesh, Rect bounds, Rect uv,
                                      float share) const {
  // Rectangle and texture lose the same share, so the picture is cut off, not squashed. Filling
  // backwards moves the near edge: 0 to 60 at a half becomes 30 to 60.
  const auto shortened = [&](Rect whole) {
    if (!(share < 1)) return whole;
    Vector2 cut;
    cut[fillAxis()] = whole.size()[fillAxis()] * (1 - share);
    return Rect::From(fillsBackwards() ? whole.min() + cut : whole.min(), whole.size() - cut);
  };
  mesh.AddRect(shortened(bounds), shortened(uv), Color32::From(color()));
}

bool SlicedFilledImage::IsRaycastLocationValid(Vector2 screenPoint,
                                               const Ref<Camera>& eventCamera) {
  if (alphaHitTestMinimumThreshold <= 0 || !overrideSprite()) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  Vector2 local;
  if (!RectUtility::ScreenToLocalPoint(rectTransform(), screenPoint, eventCamera, local) ||
      !rect().Contains(local))
    return false;

  Vector2 uv;
  for (int axis = 0; axis < 2; ++axis) {
    const Cuts positions = PositionCuts(axis, rect());
    const Cuts texture = TextureCuts(axis);
    // Counts the inner cuts below the point: with cuts at 0, 20, 80, 100 a point at 50 is in slice
    // 1, halfway along.
    const int slice = (local[axis] > positions[1]) + (local[axis] > positions[2]);
    const float share = Math::InverseLerp(positions[slice], positions[slice + 1], local[axis]);
    uv[axis] = Math::Lerp(texture[slice], texture[slice + 1], share);
  }
  if ((fillsBackwards() ? 1 - uv[fillAxis()] : uv[fillAxis()]) > fillAmount_) return false;

  try {
    return overrideSprite()->texture()->GetPixelBilinear(uv.x, uv.y).a >=
           alphaHitTestMinimumThreshold;
  } catch (const Exception& failure) {
    Log::Error(
        "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
        "read. {} Also make sure to disable sprite packing for this sprite.",
        failure.message());
    // A texture that cannot be read counts as hit, so the image still takes the pointer.
    return true;
  }
}

}  // namespace kr
