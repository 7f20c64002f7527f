/*
 * Works out the padded rectangle of a mask, in its own space for pointers and in the root canvas's
 * space for clipping.
 */
#include "platform/engine/ui/canvas/rect_mask.h"

#include "base/members.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/rect_utility.h"

namespace kr {

void RectMask::Reflect(MemberTable& members) {
  members.Field<&RectMask::padding>("padding");
  members.Field<&RectMask::softness>("softness");
}

Rect RectMask::localClipRect() const {
  const Rect whole = rectTransform()->rect();
  const Vector2 min = whole.min() + padding.xy();
  const Vector2 max = whole.max() - Vector2{padding.z, padding.w};
  // Padding wider than the rectangle leaves it empty, not negative: width 100 with 70 and 50 taken
  // off gives -20, which becomes 0.
  return Rect::From(min, Vector2::Max(max - min, {}));
}

Rect RectMask::canvasRect() const {
  const Ref<Canvas> canvas = gameObject()->GetComponentInParent<Canvas>();
  if (!canvas) return localClipRect();
  const Ref<Transform> root = canvas->rootCanvas()->transform();
  const Ref<RectTransform> own = rectTransform();
  const Rect bounds = RectUtility::BoundsIn(root, own);
  // The padding is taken off in the mask's own space; scale it the same way.
  const Rect whole = own->rect();
  const Rect clip = localClipRect();
  // If a width of 100 covers 200 on the canvas, the scale is 2 and a left padding of 10 moves the
  // edge by 20. A flat rectangle gets 0 instead of a division by zero.
  const Vector2 scale{whole.width != 0 ? bounds.width / whole.width : 0,
                      whole.height != 0 ? bounds.height / whole.height : 0};
  return Rect::From(bounds.min() + Vector2::Scale(clip.min() - whole.min(), scale),
                    Vector2::Scale(clip.size(), scale));
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) const {
  Vector2 local;
  // The conversion must come first, as it fills in `local`; a point that cannot be converted is a
  // miss.
  return RectUtility::ScreenToLocalPoint(rectTransform(), screenPoint, camera, local) &&
         localClipRect().Contains(local);
}

}  // namespace kr
