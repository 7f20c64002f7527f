#pragma once

#include "platform/engine/ui/canvas/rect_transform.h"
#include "platform/engine/ui/widgets/scroll_rect.h"

namespace kr::scroll_view {

/// The way that a list's, or a staggered view's, items follow each other.
enum class Arrangement { TopToBottom, BottomToTop, LeftToRight, RightToLeft };

/// The corner in which a grid's first item lies.
enum class GridCorner { TopLeft, BottomLeft, TopRight, BottomRight };

enum class ItemCorner { BottomLeft, TopLeft, TopRight, BottomRight };

constexpr TypeDecl DeclareType(Arrangement) {
  return DeclareEnum("ScrollView.Arrangement", Module::Framework, 3);
}

constexpr TypeDecl DeclareType(GridCorner) {
  return DeclareEnum("ScrollView.GridCorner", Module::Framework, 3);
}

constexpr TypeDecl DeclareType(ItemCorner) {
  return DeclareEnum("ScrollView.ItemCorner", Module::Framework, 3);
}

/// 1 for a vertical line, 0 for a horizontal one.
int AxisOf(Arrangement arrangement);
GridCorner CornerOf(Arrangement arrangement);

/// A scroll rect as the views see it. All positions are distances from the corner of the content in
/// which the first item lies, so they grow the same way for every arrangement.
class Scroller {
 public:
  /// Throws unless the object has a scroll rect with a content.
  void Attach(const GameObject& object, GridCorner corner);

  Ref<ScrollRect> scrollRect() const { return scrollRect_; }
  Ref<RectTransform> container() const { return scrollRect_ ? scrollRect_->content : nullptr; }
  Vector2 viewportSize() const { return viewport()->size(); }

  /// Where the viewport begins.
  Vector2 offset() const;
  void setOffset(Vector2 offset) const;
  /// The nearest offset at which the viewport lies within the content.
  Vector2 Clamp(Vector2 offset) const;
  /// Stops any gliding and goes there, as far as the content allows.
  void JumpTo(Vector2 offset) const;
  /// One frame of a smooth move. True once it has arrived.
  bool Approach(Vector2 offset, float seconds, float finishDistance, float maxSpeed) const;
  bool IsSlowerThan(float speed) const { return scrollRect_->velocity.magnitude() < speed; }

  void SetContentSize(int axis, float size) const { container()->SetSizeOnAxis(axis, size); }
  void Place(RectTransform& item, Vector2 position) const;
  Vector3 CornerInViewport(const RectTransform& item, ItemCorner corner) const;

 private:
  Ref<RectTransform> viewport() const;
  void Anchor(RectTransform& rect) const;

  Ref<ScrollRect> scrollRect_;
  Vector2 corner_;
  Vector2 direction_;
};

}  // namespace kr::scroll_view
