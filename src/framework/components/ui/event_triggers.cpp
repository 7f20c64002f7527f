/*
 * Turns pointer events and passing time into calls to listeners. Click triggers ask AcceptClick
 * first, while the two hold triggers start counting on a press and decide in Update. The
 * UIEventListener functions pair each gesture with its trigger class and return the object's
 * trigger, adding it if needed, so callers that ask for the same gesture share one set of
 * listeners.
 */
#include "framework/components/ui/event_triggers.h"

#include "base/members.h"
#include "platform/engine/services/time.h"

namespace kr {

void ClickEventTrigger::OnPointerClick(Event) {
  if (AcceptClick()) Notify();
}

void ClickEventWithDataTrigger::OnPointerClick(Event event) {
  if (AcceptClick()) Notify(event);
}

void LongClickEventTrigger::Update() {
  // An empty timer means that nothing is held or that this hold has been reported already.
  // Otherwise the frame's time is added and compared in one step.
  if (!timer_ || (*timer_ += Time::unscaledDeltaTime()) < kLongTime) return;
  // Done before the listeners hear of it, so that one which presses again starts a new hold.
  timer_.reset();
  Notify();
}

void LongPressEventTrigger::Reflect(MemberTable& members) {
  members.Field<&LongPressEventTrigger::longPressTime>("longPressTime");
}

void LongPressEventTrigger::OnPointerDown(Event) {
  pressingState_ = State::Timing;
  pressingTime_ = 0;
}

void LongPressEventTrigger::Update() {
  if (pressingState_ != State::Timing) return;
  pressingTime_ += Time::deltaTime();
  // Exactly longPressTime is not enough; it must be exceeded. The state changes before the
  // listeners run, so a press that one of them starts or ends is not overwritten.
  if (pressingTime_ > longPressTime) {
    pressingState_ = State::Reported;
    TriggerPress(true);
  }
}

// False is sent only if true was: with 0.2 seconds, a release at 0.1 says nothing. After a drag
// has ended the press, the release finds Idle and stays silent.
void LongPressEventTrigger::EndPress() {
  if (std::exchange(pressingState_, State::Idle) == State::Reported) TriggerPress(false);
}

UIEventListener::DataTrigger UIEventListener::OnDrag(const Ref<GameObject>& go) {
  return DragEventTrigger::Get(go);
}

UIEventListener::DataTrigger UIEventListener::OnPointerDown(const Ref<GameObject>& go) {
  return PointDownEventTrigger::Get(go);
}

UIEventListener::DataTrigger UIEventListener::OnPointerUp(const Ref<GameObject>& go) {
  return PointUpEventTrigger::Get(go);
}

UIEventListener::DataTrigger UIEventListener::OnDragBegin(const Ref<GameObject>& go) {
  return DragBeginEventTrigger::Get(go);
}

UIEventListener::DataTrigger UIEventListener::OnDragEnd(const Ref<GameObject>& go) {
  return DragEndTrigger::Get(go);
}

UIEventListener::DataTrigger UIEventListener::OnClickWithEventData(const Ref<GameObject>& go) {
  return ClickEventWithDataTrigger::Get(go);
}

Ref<IEventTrigger<UIEventListener::VoidDelegate>> UIEventListener::OnClick(
    const Ref<GameObject>& go) {
  return ClickEventTrigger::Get(go);
}

Ref<IEventTrigger<UIEventListener::VoidDelegate>> UIEventListener::OnLongClick(
    const Ref<GameObject>& go) {
  return LongClickEventTrigger::Get(go);
}

Ref<IEventTrigger<UIEventListener::BoolDelegate>> UIEventListener::OnPress(
    const Ref<GameObject>& go) {
  return PressEventTrigger::Get(go);
}

Ref<IEventTrigger<UIEventListener::BoolDelegate>> UIEventListener::OnLongPress(
    const Ref<GameObject>& go) {
  return LongPressEventTrigger::Get(go);
}

}  // namespace kr
