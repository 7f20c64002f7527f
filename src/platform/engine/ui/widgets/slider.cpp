/*
 * Turns pointer drags and directional moves into a number between two limits, and shows it by
 * anchoring the fill and the handle. Track converts the pointer's position to a share of the
 * range, which is scaled to the limits. New values, limits, directions and parts all end in Set,
 * which rounds, clamps, lays out the parts and notifies.
 */
#include "platform/engine/ui/widgets/slider.h"

#include "base/members.h"
#include "platform/engine/ui/canvas/rect_utility.h"

namespace kr {

void Slider::Reflect(MemberTable& members) {
  members.Field<&Slider::value_>("value");
  members.Field<&Slider::minValue_>("minValue");
  members.Field<&Slider::maxValue_>("maxValue");
  members.Field<&Slider::wholeNumbers_>("wholeNumbers");
  members.Field<&Slider::direction_>("direction");
  members.Field<&Slider::fillRect_>("fillRect");
  members.Field<&Slider::handleRect_>("handleRect");
  members.Field<&Slider::onValueChanged>("onValueChanged");
}

void Slider::OnPointerDown(const Ref<PointerEventData>& event) {
  Super::OnPointerDown(event);
  const std::optional<float> place = PlaceOf(*event);
  if (!place || !Accepts(event)) return;
  const bool onHandle = handleRect_ && RectUtility::ContainsScreenPoint(
                                           handleRect_, event->position, event->pressCamera());
  // Keeps a grabbed handle from jumping: pressed at 0.55 while the value stands at 0.5, the grip
  // is 0.05, which OnDrag takes off each later place.
  grip_ = onHandle ? *place - normalizedValue() : 0;
  if (!onHandle) setNormalizedValue(*place);
}

void Slider::OnPrepareDrag(const Ref<PointerEventData>& event) {
  event->useDragThreshold = false;
}

void Slider::OnDrag(const Ref<PointerEventData>& event) {
  const std::optional<float> place = PlaceOf(*event);
  if (place && Accepts(event)) setNormalizedValue(*place - grip_);
}

void Slider::OnMove(const Ref<AxisEventData>& event) {
  const float step = Track(direction_).StepOf(*event);
  if (step == 0 || !IsUsable()) return Super::OnMove(event);
  // A tenth of the range, so limits of 0 and 50 give steps of 5.
  setValue(value_ + step * (wholeNumbers_ ? 1 : (maxValue_ - minValue_) / 10));
}

void Slider::OnEnable() {
  Super::OnEnable();
  SetValueWithoutNotify(value_);
}

void Slider::Set(float value, bool notify) {
  // Clamping comes last, so the limits win over rounding: 2.6 rounds to 3, but an upper limit of
  // 2.5 brings it back to 2.5.
  value = Math::Clamp(wholeNumbers_ ? Math::Round(value) : value, minValue_, maxValue_);
  const bool changed = Change(value_, value);
  const Track track(direction_);
  // Done even for an unchanged value, since a new limit or direction moves the parts as well.
  track.Span(fillRect_, 0, normalizedValue());
  track.Span(handleRect_, normalizedValue(), normalizedValue());
  if (changed && notify) RaiseEvent(onValueChanged, value);
}

std::optional<float> Slider::PlaceOf(const PointerEventData& pointer) const {
  return Track(direction_).PlaceOf(pointer, handleRect_ ? handleRect_ : fillRect_);
}

void Slider::SetDirection(SlideDirection direction, bool includeRectLayouts) {
  const SlideDirection old = direction_;
  setDirection(direction);
  if (includeRectLayouts) Track(old).MirrorLayoutFor(direction, rectTransform());
}

}  // namespace kr
