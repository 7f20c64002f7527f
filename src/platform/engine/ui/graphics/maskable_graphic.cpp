/*
 * Passes the clipping that the canvas finds on to the canvas renderer. ApplyClipping stores a
 * changed result and RecalculateClipping hands over its rectangle and softness, then has Cull
 * compare the rectangle with the graphic's bounds.
 */
#include "platform/engine/ui/graphics/maskable_graphic.h"

#include "base/members.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/rect_utility.h"

namespace kr {

void MaskableGraphic::Reflect(MemberTable& members) {
  members.Field<&MaskableGraphic::maskable_>("maskable");
  members.Field<&MaskableGraphic::onCullStateChanged>("onCullStateChanged");
}

void MaskableGraphic::setMaskable(bool maskable) {
  if (Change(maskable_, maskable) && isAttached()) RecalculateClipping();
}

void MaskableGraphic::RecalculateClipping() {
  // With maskable_ off the stored clipping is kept but not applied, so turning it on again needs
  // no new report from the canvas.
  const bool clipped = maskable_ && clipping_.rect;
  const Rect rect = clipping_.rect.value_or(Rect());
  SetClipRect(rect, clipped);
  SetClipSoftness(clipping_.softness);
  Cull(rect, clipped);
}

void MaskableGraphic::Cull(Rect clipRect, bool validRect) {
  // Measured only on demand: Cull skips it without a valid rectangle or with an empty one. A
  // direct call may come while clipping_ has no rectangle, and then ownBounds is not used.
  const auto bounds = [this] {
    if (clipping_.rect) return clipping_.ownBounds;
    const Ref<Canvas> owner = canvas();
    return owner ? RectUtility::BoundsIn(owner->rootCanvas()->transform(), rectTransform())
                 : rect();
  };
  const bool isEmpty = clipRect.width <= 0 || clipRect.height <= 0;
  const bool culled = validRect && (isEmpty || !clipRect.Overlaps(bounds()));
  if (!Change(canvasRenderer()->culled, culled)) return;
  // It may have become dirty while it was left out.
  if (!culled) RequestRebuild();
  RaiseEvent(onCullStateChanged, culled);
}

void MaskableGraphic::SetClipRect(Rect clipRect, bool validRect) {
  canvasRenderer()->clipRect = validRect ? std::optional(clipRect) : std::nullopt;
}

void MaskableGraphic::SetClipSoftness(Vector2 softness) {
  canvasRenderer()->clipSoftness = softness;
}

void MaskableGraphic::ApplyClipping(const Clipping& clipping) {
  if (Change(clipping_, clipping)) RecalculateClipping();
}

}  // namespace kr
