/*
 * Releases an item's user value, and shifts a lane item's own rectangle by its local position to
 * find its edges.
 */
#include "platform/packages/scroll_view/view_items.h"

namespace kr::scroll_view {

void ViewItem::DropReferences() {
  userValue = nullptr;
  Behaviour::DropReferences();
}

Rect LaneItem::edges() const {
  const Ref<RectTransform> placed = rectTransform();
  Rect rect = placed->rect();
  rect.x += placed->localPosition().x;
  rect.y += placed->localPosition().y;
  return rect;
}

}  // namespace kr::scroll_view
