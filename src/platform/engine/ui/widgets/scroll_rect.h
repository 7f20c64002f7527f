#pragma once

#include "platform/engine/ui/canvas/canvas_element.h"
#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/events/event_handlers.h"
#include "platform/engine/ui/events/ui_event.h"
#include "platform/engine/ui/layout/layout_roles.h"

namespace kr {

class Scrollbar;

/// Moves a content rectangle behind a viewport by drag, wheel and scrollbars, and lets it glide on
/// after a drag. It does not clip: put a `RectMask` on the viewport. Its scrollbars follow the
/// content once the frame's layout has run: the layout shows or hides those that hide while the
/// content fits, and the canvas update then sets their size and value.
class ScrollRect : public Extends<ScrollRect, UIBehaviour, ICanvasElement, ILayoutController,
                                  IPrepareDragHandler, IBeginDragHandler, IDragHandler,
                                  IEndDragHandler, IScrollHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.ScrollRect", Module::EngineUI);
  static void Reflect(MemberTable& members);

  using ValueEvent =
      NamedEvent<"Engine.UI.ScrollRect+ValueEvent", Module::EngineUI, UIEvent<Vector2>>;

  /// What happens at the ends of the content.
  enum class Movement { Unrestricted, Elastic, Clamped };
  friend constexpr TypeDecl DeclareType(Movement) {
    return DeclareEnum("Engine.UI.ScrollRect+Movement", Module::EngineUI);
  }

  /// Whether a scrollbar stays shown while all of the content fits the view.
  enum class ScrollbarVisibility { Permanent, AutoHide };
  friend constexpr TypeDecl DeclareType(ScrollbarVisibility) {
    return DeclareEnum("Engine.UI.ScrollRect+ScrollbarVisibility", Module::EngineUI, 1);
  }

  /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
  Vector2 normalizedPosition();
  void setNormalizedPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(int axis, float position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float position) { SetNormalizedPositionOnAxis(0, position); }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float position) { SetNormalizedPositionOnAxis(1, position); }

  Ref<Scrollbar> horizontalScrollbar() const { return horizontalScrollbar_; }
  void setHorizontalScrollbar(const Ref<Scrollbar>& scrollbar);
  Ref<Scrollbar> verticalScrollbar() const { return verticalScrollbar_; }
  void setVerticalScrollbar(const Ref<Scrollbar>& scrollbar);

  bool isDragging() const { return dragging_; }
  /// The rectangle through which the content shows, in its own space.
  Rect viewRect() { return view()->rect(); }
  void StopMovement() { velocity = {}; }

  /// After the layout, sets the scrollbars' size and value from where the content lies now.
  void Rebuild(CanvasUpdateStage stage) override;
  /// Shows or hides the scrollbar along that axis if it hides while the content fits.
  void SetLayoutHorizontal() override { ShowScrollbarAsNeeded(0); }
  void SetLayoutVertical() override { ShowScrollbarAsNeeded(1); }
  bool IsLayoutStale() override;

  void OnPrepareDrag(const Ref<PointerEventData>& event) override;
  /// Calling this again during a drag makes it go on from where the content is now.
  void OnBeginDrag(const Ref<PointerEventData>& event) override;
  void OnDrag(const Ref<PointerEventData>& event) override;
  void OnEndDrag(const Ref<PointerEventData>& event) override;
  void OnScroll(const Ref<PointerEventData>& event) override;

  Ref<RectTransform> content;
  /// Null for its own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  /// About how many seconds the content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of the velocity that is left after a second.
  float decelerationRate = 0.15f;
  /// Units for each step of the wheel.
  float scrollSensitivity = 20;
  /// Units a second.
  Vector2 velocity;
  ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  /// Raised with the normalized position, at most once a frame.
  Ref<ValueEvent> onValueChanged = New<ValueEvent>();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// Along one axis: the content positions that show its far end (`min`) and its near end (`max`).
  struct Travel {
    float Overshoot(float position) const { return position - Math::Clamp(position, min, max); }

    float min;
    float max;
    float viewSize;
  };

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  bool Accepts(const PointerEventData& event) const;
  Ref<RectTransform> view() { return viewport ? viewport : rectTransform(); }
  Travel TravelOn(int axis);
  void MoveContent(int axis, float position);
  void Glide(int axis, float deltaTime);
  void UpdateScrollbar(const Ref<Scrollbar>& scrollbar, int axis);
  /// The scrollbar along `axis` if it hides while the content fits, else null.
  Ref<Scrollbar> HidingScrollbar(int axis) const;
  bool NeedsScrollbar(int axis);
  void ShowScrollbarAsNeeded(int axis);
  void ListenToScrollbars(bool listen);
  void OnHorizontalScrollbar(float value) { SetNormalizedPositionOnAxis(0, value); }
  void OnVerticalScrollbar(float value) { SetNormalizedPositionOnAxis(1, value); }

  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  bool dragging_ = false;
  Vector2 dragStartPointer_;
  Vector2 dragStartContent_;
  /// How far the drag has moved the content in this frame.
  Vector2 dragged_;
  Vector2 reportedPosition_;
};

}  // namespace kr
