/*
 * Turns drags, wheel steps and scrollbar values into an anchored position for the content, one
 * axis at a time. TravelOn works out which positions keep the view filled; the other steps measure
 * against that range and write through MoveContent. Pointer handlers move the content at once and
 * add up the drag, then LateUpdate turns that sum into velocity, or glides and springs while no
 * drag is on, and reports a changed position. Scrollbars are refreshed in Rebuild after layout,
 * without notifying, so that their listeners do not move the content back.
 */
#include "platform/engine/ui/widgets/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/layout/layout_rebuilder.h"
#include "platform/engine/ui/widgets/scrollbar.h"

namespace kr {
namespace {

// In units a second: a glide slower than this is stopped rather than left to creep on.
constexpr float kSlowestSpeed = 1;
// In units: the spring ignores an overshoot up to this size, and a hiding scrollbar ignores travel
// this short.
constexpr float kSmallestOvershoot = 0.1f;
/// How quickly the velocity follows the finger, as a share of the difference each second.
constexpr float kVelocityResponse = 12;

/// How far content follows a pull beyond its end: half as far at first, and never a whole view.
float Stretch(float pull, float viewSize) {
  // The sign of the pull survives because only the divisor uses its absolute value. In a view of
  // 100, a pull of 100 gives 100 * 100 / 300, about 33. An empty view gives 0, which also avoids
  // dividing by zero.
  return viewSize > 0 ? pull * viewSize / (std::abs(pull) + 2 * viewSize) : 0;
}

}  // namespace

void ScrollRect::Reflect(MemberTable& members) {
  members.Field<&ScrollRect::content>("content");
  members.Field<&ScrollRect::viewport>("viewport");
  members.Field<&ScrollRect::horizontal>("horizontal");
  members.Field<&ScrollRect::vertical>("vertical");
  members.Field<&ScrollRect::movement>("movement");
  members.Field<&ScrollRect::elasticity>("elasticity");
  members.Field<&ScrollRect::inertia>("inertia");
  members.Field<&ScrollRect::decelerationRate>("decelerationRate");
  members.Field<&ScrollRect::scrollSensitivity>("scrollSensitivity");
  members.Field<&ScrollRect::horizontalScrollbar_>("horizontalScrollbar");
  members.Field<&ScrollRect::verticalScrollbar_>("verticalScrollbar");
  members.Field<&ScrollRect::onValueChanged>("onValueChanged");
  members.Field<&ScrollRect::horizontalScrollbarVisibility>("horizontalScrollbarVisibility");
  members.Field<&ScrollRect::verticalScrollbarVisibility>("verticalScrollbarVisibility");
}

Vector2 ScrollRect::normalizedPosition() {
  Vector2 position;
  for (int axis = 0; content && axis < 2; ++axis) {
    const Travel travel = TravelOn(axis);
    // Without travel there is nothing to divide by, so this axis stays at 0. Without content the
    // loop does not run and both axes are 0.
    if (travel.max == travel.min) continue;
    // The position falls from max to min as the value rises. With max 0 and min -200, content at
    // -50 gives 50 / 200 = 0.25.
    position[axis] = (travel.max - content->anchoredPosition()[axis]) / (travel.max - travel.min);
  }
  return position;
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
  for (const int axis : {0, 1}) SetNormalizedPositionOnAxis(axis, position[axis]);
}

void ScrollRect::SetNormalizedPositionOnAxis(int axis, float position) {
  // Content that was just filled has its size only after its layout.
  LayoutRebuilder::RebuildPending();
  // Tested after the rebuild, since layout may run other code that changes the content.
  if (!content) return;
  const Travel travel = TravelOn(axis);
  // Unclamped, so a value below 0 or above 1 places the content beyond its end, whatever the
  // movement mode.
  MoveContent(axis, Math::LerpUnclamped(travel.max, travel.min, position));
  // A glide still under way would otherwise carry the content off the place just set.
  velocity[axis] = 0;
}

void ScrollRect::setHorizontalScrollbar(const Ref<Scrollbar>& scrollbar) {
  // Both bars are detached before the swap: the old one can no longer be reached afterwards, and
  // the one that stays would otherwise be given its listener twice.
  ListenToScrollbars(false);
  horizontalScrollbar_ = scrollbar;
  ListenToScrollbars(IsActive());
}

void ScrollRect::setVerticalScrollbar(const Ref<Scrollbar>& scrollbar) {
  ListenToScrollbars(false);
  verticalScrollbar_ = scrollbar;
  ListenToScrollbars(IsActive());
}

void ScrollRect::OnPrepareDrag(const Ref<PointerEventData>& event) {
  // A press catches gliding content before any drag begins.
  if (Accepts(*event)) StopMovement();
}

void ScrollRect::OnBeginDrag(const Ref<PointerEventData>& event) {
  if (!Accepts(*event)) return;
  // If the pointer cannot be placed in the view, dragging_ becomes false and the OnDrag calls that
  // follow do nothing.
  dragging_ = RectUtility::ScreenToLocalPoint(view(), event->position, event->pressCamera(),
                                              dragStartPointer_);
  dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(const Ref<PointerEventData>& event) {
  Vector2 pointer;
  if (!dragging_ || !Accepts(*event) ||
      !RectUtility::ScreenToLocalPoint(view(), event->position, event->pressCamera(), pointer)) {
    return;
  }
  const Vector2 before = content->anchoredPosition();
  // Measured from the start of the drag, not from the last event, so the resistance at an end does
  // not build up and the content meets the pointer again on the way back.
  const Vector2 wanted = dragStartContent_ + pointer - dragStartPointer_;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const Travel travel = TravelOn(axis);
    const float pull = movement == Movement::Unrestricted ? 0 : travel.Overshoot(wanted[axis]);
    const float give = movement == Movement::Elastic ? Stretch(pull, travel.viewSize) : 0;
    // Taking off the pull puts the content exactly at its end; elastic movement then adds back the
    // softened part. With max 0, a view of 100 and a wanted position of 100, the content lies at
    // about 33.
    MoveContent(axis, wanted[axis] - pull + give);
  }
  // Several drag events can come in one frame, so the moves are summed until LateUpdate takes
  // them. This counts the real movement, after resistance, not that of the pointer.
  dragged_ += content->anchoredPosition() - before;
}

void ScrollRect::OnEndDrag(const Ref<PointerEventData>& event) {
  // Does not ask Accepts, so a drag also ends when the content has been taken away meanwhile.
  if (event->button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(const Ref<PointerEventData>& event) {
  if (!Accepts(*event)) return;
  Vector2 steps = event->scrollDelta;
  // A plain wheel also serves content that only moves sideways.
  if (!vertical && steps.x == 0) steps.x = -steps.y;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float wanted = content->anchoredPosition()[axis] - steps[axis] * scrollSensitivity;
    const bool limited = movement != Movement::Unrestricted;
    // The wheel stops at the ends in elastic mode too; only a drag or a glide can go past them.
    MoveContent(axis, wanted - (limited ? TravelOn(axis).Overshoot(wanted) : 0));
  }
}

void ScrollRect::Rebuild(CanvasUpdateStage stage) {
  // Earlier stages are passed over because the content may not have its final size yet.
  if (stage != CanvasUpdateStage::AfterLayout || !content) return;
  UpdateScrollbar(horizontalScrollbar_, 0);
  UpdateScrollbar(verticalScrollbar_, 1);
}

bool ScrollRect::IsLayoutStale() {
  for (const int axis : {0, 1}) {
    const Ref<Scrollbar> scrollbar = HidingScrollbar(axis);
    // Stale means that a hiding bar is shown while the content fits, or hidden while it does not.
    // Permanent bars come back as null and are not compared.
    if (scrollbar && scrollbar->gameObject()->activeSelf() != NeedsScrollbar(axis)) return true;
  }
  return false;
}

void ScrollRect::OnEnable() {
  EnabledList<ILayoutController>::Add(this);
  ListenToScrollbars(true);
  RequestRebuild();
}

void ScrollRect::OnDisable() {
  EnabledList<ILayoutController>::Remove(this);
  ListenToScrollbars(false);
  dragging_ = false;
  StopMovement();
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float deltaTime = Time::unscaledDeltaTime();
  // Taken and cleared even if no time has passed, so one frame's movement is not counted again in
  // the next.
  const Vector2 dragged = std::exchange(dragged_, {});
  if (deltaTime > 0 && !dragging_) {
    for (const int axis : {0, 1}) Glide(axis, deltaTime);
  } else if (deltaTime > 0 && inertia) {
    // At 60 frames a second the share is 12 / 60 = 0.2, so a steady 600 units a second lifts a
    // velocity of 0 to 120 in the first frame. A finger that rests before letting go brings it
    // back down, and the content is not flung.
    velocity = Vector2::Lerp(velocity, dragged / deltaTime, deltaTime * kVelocityResponse);
  }

  RequestRebuild();
  // Compares the anchored position, so content that changes size without moving raises no event
  // even though its normalized position may differ.
  if (Change(reportedPosition_, content->anchoredPosition())) {
    RaiseEvent(onValueChanged, normalizedPosition());
  }
}

bool ScrollRect::Accepts(const PointerEventData& event) const {
  // The handlers use content without a test of their own once this has returned true.
  return event.button == PointerButton::Left && IsActive() && content;
}

ScrollRect::Travel ScrollRect::TravelOn(int axis) {
  const Rect shown = view()->rect();
  const Rect bounds = RectUtility::BoundsIn(view(), content);
  const float position = content->anchoredPosition()[axis];
  // Content must not be null here. Current position plus the gap between matching edges gives the
  // position where those edges meet. For a view from 0 to 100 and content from 0 to 300 at
  // position 0, max is 0 and min is 100 - 300 = -200.
  const float max = position + shown.min()[axis] - bounds.min()[axis];
  const float min = position + shown.max()[axis] - bounds.max()[axis];
  if (min <= max) return {min, max, shown.size()[axis]};

  // Content that is smaller than the view rests where its pivot says.
  const float rest = Math::LerpUnclamped(max, min, content->pivot()[axis]);
  return {rest, rest, shown.size()[axis]};
}

void ScrollRect::MoveContent(int axis, float position) {
  Vector2 moved = content->anchoredPosition();
  moved[axis] = position;
  content->setAnchoredPosition(moved);
}

void ScrollRect::Glide(int axis, float deltaTime) {
  // A reference into velocity, so that SmoothDamp and the lines below update the stored speed.
  float& speed = velocity[axis];
  if (!Scrolls(axis)) {
    speed = 0;
    return;
  }
  const Travel travel = TravelOn(axis);
  float position = content->anchoredPosition()[axis];
  if (movement == Movement::Elastic && std::abs(travel.Overshoot(position)) > kSmallestOvershoot) {
    const float end = position - travel.Overshoot(position);
    return MoveContent(
        axis, Math::SmoothDamp(position, end, speed, elasticity, Math::kInfinity, deltaTime));
  }

  // Raising the rate to the elapsed time makes the slowdown independent of the frame rate: at
  // 0.15, a speed of 200 is 30 after one second however many frames that took.
  speed *= inertia ? std::pow(Math::Clamp01(decelerationRate), deltaTime) : 0;
  const bool hasSprungBack =
      movement == Movement::Elastic && travel.Overshoot(position) * speed < 0;
  if (std::abs(speed) < kSlowestSpeed || hasSprungBack) speed = 0;
  position += speed * deltaTime;

  // Elastic content that still has speed may run past its end; the spring takes over in a later
  // frame.
  const bool isHeld =
      movement == Movement::Clamped || (movement == Movement::Elastic && speed == 0);
  if (isHeld && travel.Overshoot(position) != 0) {
    position -= travel.Overshoot(position);
    speed = 0;
  }
  MoveContent(axis, position);
}

void ScrollRect::UpdateScrollbar(const Ref<Scrollbar>& scrollbar, int axis) {
  if (!scrollbar) return;
  const Travel travel = TravelOn(axis);
  // View plus travel is the length of the content: a view of 100 with 200 of travel gives a handle
  // of a third. Without travel the handle fills the bar.
  scrollbar->setSize(travel.viewSize / (travel.viewSize + travel.max - travel.min));
  // Notifying would call back into SetNormalizedPositionOnAxis, which clears the velocity and so
  // would end a glide.
  scrollbar->SetValueWithoutNotify(normalizedPosition()[axis]);
}

Ref<Scrollbar> ScrollRect::HidingScrollbar(int axis) const {
  const ScrollbarVisibility visibility =
      axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
  if (!content || visibility != ScrollbarVisibility::AutoHide) return nullptr;
  return axis == 0 ? horizontalScrollbar_ : verticalScrollbar_;
}

bool ScrollRect::NeedsScrollbar(int axis) {
  const Travel travel = TravelOn(axis);
  return travel.max - travel.min > kSmallestOvershoot;
}

void ScrollRect::ShowScrollbarAsNeeded(int axis) {
  if (const Ref<Scrollbar> scrollbar = HidingScrollbar(axis)) {
    scrollbar->gameObject()->SetActive(NeedsScrollbar(axis));
  }
}

void ScrollRect::ListenToScrollbars(bool listen) {
  const auto connect = [&](const Ref<Scrollbar>& scrollbar, const UICallback<float>& listener) {
    if (!scrollbar || !scrollbar->onValueChanged) return;
    Scrollbar::ValueEvent& event = *scrollbar->onValueChanged;
    listen ? event.AddListener(listener) : event.RemoveListener(listener);
  };
  connect(horizontalScrollbar_, UICallback<float>::Bind<&ScrollRect::OnHorizontalScrollbar>(this));
  connect(verticalScrollbar_, UICallback<float>::Bind<&ScrollRect::OnVerticalScrollbar>(this));
}

}  // namespace kr
