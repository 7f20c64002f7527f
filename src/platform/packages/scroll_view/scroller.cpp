/*
 * Converts between distances from the content's first corner, which the views count in, and
 * anchored positions. Attach has to come first, since it picks the corner and the sign of each
 * axis that the conversions use. Approach and JumpTo keep the viewport within the content, whereas
 * setOffset takes its value as it is.
 */
#include "platform/packages/scroll_view/scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"

namespace kr::scroll_view {

int AxisOf(Arrangement arrangement) {
  return arrangement == Arrangement::TopToBottom || arrangement == Arrangement::BottomToTop;
}

GridCorner CornerOf(Arrangement arrangement) {
  if (arrangement == Arrangement::BottomToTop) return GridCorner::BottomLeft;
  return arrangement == Arrangement::RightToLeft ? GridCorner::TopRight : GridCorner::TopLeft;
}

void Scroller::Attach(const GameObject& object, GridCorner corner) {
  const Ref<ScrollRect> found = object.GetComponent<ScrollRect>();
  if (!found || !found->content)
    throw InvalidOperationException("A view needs a scroll rect with a content.");
  // Set only after the check, because the views take a scroll rect here to mean that they are
  // initialised.
  scrollRect_ = found;
  const bool isRight = corner == GridCorner::TopRight || corner == GridCorner::BottomRight;
  const bool isTop = corner == GridCorner::TopLeft || corner == GridCorner::TopRight;
  corner_ = {isRight ? 1.0f : 0.0f, isTop ? 1.0f : 0.0f};
  // Top left gives the corner (0, 1) and the direction (1, -1), so an offset of (0, 300) puts the
  // content at y 300, and an item placed at (0, 300) goes to y -300.
  direction_ = Vector2{1, 1} - corner_ * 2;
  Anchor(*container());
  container()->setSize(viewportSize());
  setOffset({});
}

Vector2 Scroller::offset() const {
  return -Vector2::Scale(container()->anchoredPosition(), direction_);
}

void Scroller::setOffset(Vector2 offset) const {
  container()->setAnchoredPosition(-Vector2::Scale(offset, direction_));
}

Vector2 Scroller::Clamp(Vector2 offset) const {
  const Vector2 travel = container()->size() - viewportSize();
  // Content of 300 in a viewport of 500 has a travel of -200, which the outer max turns into 0.
  return {std::max(0.0f, std::min(offset.x, travel.x)),
          std::max(0.0f, std::min(offset.y, travel.y))};
}

void Scroller::JumpTo(Vector2 offset) const {
  scrollRect_->StopMovement();
  setOffset(Clamp(offset));
}

bool Scroller::Approach(Vector2 offset, float seconds, float finishDistance, float maxSpeed) const {
  // After `seconds`, less than a hundredth of the way is left.
  constexpr float kTimeConstants = 5;
  const Vector2 target = Clamp(offset);
  const float distance = Vector2::Distance(this->offset(), target);
  const float elapsed = Time::unscaledDeltaTime();
  // With 100 to go, 0.5 seconds and a frame of 0.1, the step is 100 * (1 - e^-1), about 63; a
  // maxSpeed of 300 then cuts it to 30.
  float step = distance * (seconds > 0 ? 1 - std::exp(-kTimeConstants * elapsed / seconds) : 1);
  if (maxSpeed > 0) step = std::min(step, maxSpeed * elapsed);
  const Vector2 next = Vector2::MoveTowards(this->offset(), target, step);
  // Far down a long list, a small step can be lost in rounding.
  const bool arrives = !(distance - step > finishDistance) || (step > 0 && next == this->offset());
  JumpTo(arrives ? target : next);
  return arrives;
}

void Scroller::Place(RectTransform& item, Vector2 position) const {
  Anchor(item);
  item.setAnchoredPosition(Vector2::Scale(position, direction_));
}

Vector3 Scroller::CornerInViewport(const RectTransform& item, ItemCorner corner) const {
  const auto corners = item.worldCorners();
  return viewport()->InverseTransformPoint(
      corners[CheckIndex(static_cast<int>(corner), corners.size())]);
}

Ref<RectTransform> Scroller::viewport() const {
  return scrollRect_->viewport ? scrollRect_->viewport
                               : RectTransform::Of(scrollRect_->gameObject());
}

void Scroller::Anchor(RectTransform& rect) const {
  // Read first and restored last, so that new anchors cannot change the size.
  const Vector2 size = rect.size();
  rect.SetAnchors(corner_, corner_);
  rect.setPivot(corner_);
  rect.setSize(size);
}

}  // namespace kr::scroll_view
