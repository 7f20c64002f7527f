/*
 * Passes a gesture event to the triggers on the enabled list, and within a trigger to the enabled
 * receivers that wait for that event. OnEnable and OnDisable maintain the list that NotifyAll
 * walks, so a disabled trigger gets no events. Notify decides who is addressed and sends a message
 * by method name, with one boxed value of the gesture as its argument. Receivers are found again
 * by name when they are switched on or off.
 */
#include "platform/packages/gestures/gesture_trigger.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"

namespace kr::gestures {
namespace {

// Nearly all cases read through the gesture, so Notify calls this only when there is one. None has
// no case of its own and gives a null argument through the default.
Ref<Object> ArgumentFor(GestureTrigger::Parameter parameter, const Ref<Gesture>& gesture) {
  using Parameter = GestureTrigger::Parameter;
  switch (parameter) {
    case Parameter::Gesture:
      return gesture;
    case Parameter::FingerIndex:
      return BoxValue(gesture->fingerIndex);
    case Parameter::TouchCount:
      return BoxValue(gesture->touchCount);
    case Parameter::StartPosition:
      return BoxValue(gesture->startPosition);
    case Parameter::Position:
      return BoxValue(gesture->position);
    case Parameter::DeltaPosition:
      return BoxValue(gesture->deltaPosition);
    case Parameter::SwipeDirection:
      return BoxValue(gesture->swipeDirection);
    case Parameter::SwipeLength:
      return BoxValue(gesture->swipeLength);
    case Parameter::SwipeVector:
      return BoxValue(gesture->swipeVector);
    case Parameter::PinchDelta:
      return BoxValue(gesture->pinchDelta);
    case Parameter::TwistAngle:
      return BoxValue(gesture->twistAngle);
    case Parameter::ActionTime:
      return BoxValue(gesture->actionTime);
    case Parameter::DeltaTime:
      return BoxValue(gesture->deltaTime);
    case Parameter::PickedObject:
      return BoxValue(gesture->pickedObject);
    case Parameter::PickedUIElement:
      return BoxValue(gesture->pickedUIElement);
    default:
      return nullptr;
  }
}

}  // namespace

void GestureTrigger::Reflect(MemberTable& members) {
  members.Field<&GestureTrigger::receivers>("receivers");
}

void GestureTrigger::Receiver::Reflect(MemberTable& members) {
  members.Field<&Receiver::enabled>("enabled");
  members.Field<&Receiver::name>("name");
  members.Field<&Receiver::restricted>("restricted");
  members.Field<&Receiver::target>("target");
  members.Field<&Receiver::hasOtherReceiver>("hasOtherReceiver");
  members.Field<&Receiver::receiver>("receiver");
  members.Field<&Receiver::eventName>("eventName");
  members.Field<&Receiver::methodName>("methodName");
  members.Field<&Receiver::parameter>("parameter");
}

// The new receiver is enabled at once but has no method name or parameter yet; the caller sets
// them on the returned reference. Names are not checked for duplicates.
Ref<GestureTrigger::Receiver> GestureTrigger::AddTrigger(GestureEvent event, const String& name) {
  const Ref<Receiver> added = New<Receiver>();
  added->eventName = event;
  added->name = name;
  receivers->Add(added);
  return added;
}

bool GestureTrigger::SetTriggerEnabled(const String& name, bool enabled) {
  const Ref<Receiver> found = Find(name);
  if (found) found->enabled = enabled;
  return found != nullptr;
}

bool GestureTrigger::IsTriggerEnabled(const String& name) const {
  const Ref<Receiver> found = Find(name);
  return found && found->enabled;
}

void GestureTrigger::NotifyAll(GestureEvent event, const Ref<Gesture>& gesture) {
  for (const Ref<GestureTrigger>& trigger : EnabledList<GestureTrigger>::All()) {
    // Notify iterates over the list without a check of its own, so a trigger whose list is null is
    // passed over here.
    if (trigger->receivers) trigger->Notify(event, gesture);
  }
}

void GestureTrigger::OnEnable() {
  EnabledList<GestureTrigger>::Add(this);
}

void GestureTrigger::OnDisable() {
  EnabledList<GestureTrigger>::Remove(this);
}

Ref<GestureTrigger::Receiver> GestureTrigger::Find(const String& name) const {
  return receivers->Find([&](const Ref<Receiver>& each) { return each && each->name == name; });
}

void GestureTrigger::Notify(GestureEvent event, const Ref<Gesture>& gesture) {
  for (const Ref<Receiver>& each : receivers) {
    // The trigger's own state is tested again for each receiver, because a message just sent may
    // have disabled it; the remaining receivers then get nothing.
    if (!isActiveAndEnabled() || !each || !each->enabled || each->eventName != event) continue;
    const Ref<GameObject> subject = each->target ? each->target : gameObject();
    // Without a gesture this is false, so restricted receivers stay silent and unrestricted ones
    // are sent a null argument.
    const bool isOnSubject =
        gesture && (gesture->pickedObject == subject || gesture->pickedUIElement == subject);
    // The restriction is judged by the subject even when another object is addressed. If
    // hasOtherReceiver is set but receiver is null, nothing is sent; there is no return to the
    // subject.
    const Ref<GameObject> addressee = each->hasOtherReceiver ? each->receiver : subject;
    if (addressee && (isOnSubject || !each->restricted)) {
      addressee->SendMessage(String(each->methodName),
                             gesture ? ArgumentFor(each->parameter, gesture) : nullptr);
    }
  }
}

}  // namespace kr::gestures
