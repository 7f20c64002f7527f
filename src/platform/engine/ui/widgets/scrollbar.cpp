/*
 * Keeps a value from 0 to 1 and draws it as a handle that spans part of a track. Presses and drags
 * become a place along the track, MoveHandleTo turns the wanted handle start into a value, and Set
 * clamps, snaps, redraws and notifies. Arrow moves go to Set through setValue, and those that do
 * not run along the bar are left to the base class for navigation.
 */
#include "platform/engine/ui/widgets/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"

namespace kr {

void Scrollbar::Reflect(MemberTable& members) {
  members.Field<&Scrollbar::value_>("value");
  members.Field<&Scrollbar::size_>("size");
  members.Field<&Scrollbar::numberOfSteps_>("numberOfSteps");
  members.Field<&Scrollbar::direction_>("direction");
  members.Field<&Scrollbar::handleRect_>("handleRect");
  members.Field<&Scrollbar::onValueChanged>("onValueChanged");
}

void Scrollbar::setNumberOfSteps(int steps) {
  numberOfSteps_ = std::max(0, steps);
  // Setting the same value again snaps it to the new places and notifies if that moves it.
  setValue(value_);
}

void Scrollbar::setSize(float size) {
  if (Change(size_, Math::Clamp01(size))) ShowHandle();
}

void Scrollbar::setDirection(SlideDirection direction) {
  if (Change(direction_, direction)) ShowHandle();
}

void Scrollbar::setHandleRect(const Ref<RectTransform>& rect) {
  if (Change(handleRect_, rect)) ShowHandle();
}

void Scrollbar::OnPointerDown(const Ref<PointerEventData>& event) {
  // The base goes first, so the press is shown and selection is settled before the value can
  // change.
  Super::OnPointerDown(event);
  const std::optional<float> place = Track(direction_).PlaceOf(*event, handleRect_);
  if (!place || !Accepts(event)) return;
  if (*place < handleStart()) {
    MoveHandleTo(handleStart() - size_);
  } else if (*place > handleStart() + size_) {
    // With size 0.2 and value 0.5 the handle covers 0.4 to 0.6. A press at 0.9 moves its start to
    // 0.6, which makes the value 0.6 / 0.8 = 0.75.
    MoveHandleTo(handleStart() + size_);
  }
  // Read after the move, from where the handle really ended up. The clamp keeps the grip on the
  // handle when the press still lies beyond it: above, 0.3 becomes 0.2.
  grip_ = Math::Clamp(*place - handleStart(), 0.f, size_);
}

void Scrollbar::OnPrepareDrag(const Ref<PointerEventData>& event) {
  event->useDragThreshold = false;
}

void Scrollbar::OnDrag(const Ref<PointerEventData>& event) {
  const std::optional<float> place = Track(direction_).PlaceOf(*event, handleRect_);
  if (place && Accepts(event)) MoveHandleTo(*place - grip_);
}

void Scrollbar::OnMove(const Ref<AxisEventData>& event) {
  const float step = Track(direction_).StepOf(*event);
  if (step == 0 || !IsUsable()) return Super::OnMove(event);
  // With steps, a move must span a whole place, or snapping would undo it: with three places, 0.1
  // * 2 rounds back to 0.
  setValue(value_ + step / (numberOfSteps_ > 1 ? static_cast<float>(numberOfSteps_ - 1) : 10));
}

void Scrollbar::OnEnable() {
  Super::OnEnable();
  ShowHandle();
}

void Scrollbar::MoveHandleTo(float start) {
  // The inverse of handleStart. A handle that fills the track has no room to move, and the
  // division would be by zero. A start outside the track is clamped in Set.
  if (size_ < 1) setValue(start / (1 - size_));
}

void Scrollbar::Set(float value, bool notify) {
  value = Math::Clamp01(value);
  if (numberOfSteps_ > 1) {
    const auto places = static_cast<float>(numberOfSteps_ - 1);
    // Five steps leave four gaps: 0.3 * 4 = 1.2 rounds to 1, giving 0.25.
    value = std::round(value * places) / places;
  }
  if (!Change(value_, value)) return;
  ShowHandle();
  if (notify) RaiseEvent(onValueChanged, value_);
}

void Scrollbar::ShowHandle() const {
  Track(direction_).Span(handleRect_, handleStart(), handleStart() + size_);
}

void Scrollbar::SetDirection(SlideDirection direction, bool includeRectLayouts) {
  // Kept because setDirection overwrites it, and the mirroring starts from the old track.
  const SlideDirection old = direction_;
  setDirection(direction);
  if (includeRectLayouts) Track(old).MirrorLayoutFor(direction, rectTransform());
}

}  // namespace kr
