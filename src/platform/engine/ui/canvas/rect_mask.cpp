#include "platform/engine/ui/canvas/rect_mask.h"

#include "base/members.h"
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
  return Rect::From(min, Vector2::Max(max - min, {}));
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) const {
  Vector2 local;
  return RectUtility::ScreenToLocalPoint(rectTransform(), screenPoint, camera, local) &&
         localClipRect().Contains(local);
}

}  // namespace kr
