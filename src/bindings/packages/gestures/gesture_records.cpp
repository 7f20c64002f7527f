/*
 * Describes the gesture types to the script bindings. Each overload of Describe lists, for one
 * type, what scripts may construct, call and read, and ties the script names to C++ members at
 * compile time. AddGestureRecordRows is the entry point: it pairs each type with its overload and
 * then adds list types for two of them. The descriptions hold no state of their own and do no
 * gesture work.
 */
#include "bindings/library/list_family.h"
#include "platform/engine/ui/canvas/rect_transform.h"
#include "platform/packages/gestures/gesture_manager.h"
#include "platform/packages/gestures/gesture_trigger.h"

namespace kr {
namespace {

using namespace gestures;
using Receiver = GestureTrigger::Receiver;

// The quoted text is the script side and the member pointer the C++ side, so a C++ member can be
// renamed without touching scripts, while an edit to the text changes what they see. Words in
// brackets name the parameters in order.
void Describe(Wrap<TouchRecord>& w) {
  w.Constructor<>();
  w.Method<&TouchRecord::GetGesture>("GetGesture");
  w.Method<&TouchRecord::SetGesture>("SetGesture(gesture)");
  w.Method<&TouchRecord::Clear>("Clear");
  w.Field<&TouchRecord::fingerIndex>("fingerIndex");
  w.Field<&TouchRecord::touchCount>("touchCount");
  w.Field<&TouchRecord::startPosition>("startPosition");
  w.Field<&TouchRecord::position>("position");
  w.Field<&TouchRecord::deltaPosition>("deltaPosition");
  w.Field<&TouchRecord::actionTime>("actionTime");
  w.Field<&TouchRecord::deltaTime>("deltaTime");
  w.Field<&TouchRecord::pickedCamera>("pickedCamera");
  w.Field<&TouchRecord::pickedObject>("pickedObject");
  w.Field<&TouchRecord::isUICamera>("isUICamera");
  w.Field<&TouchRecord::isOverUI>("isOverUI");
  w.Field<&TouchRecord::pickedUIElement>("pickedUIElement");
}

void Describe(Wrap<FingerState>& w) {
  w.Constructor<>();
  w.Field<&FingerState::startTime>("startTime");
  w.Field<&FingerState::oldPosition>("oldPosition");
  w.Field<&FingerState::tapCount>("tapCount");
  w.Field<&FingerState::phase>("phase");
  w.Field<&FingerState::kind>("kind");
  w.Field<&FingerState::oldSwipeDirection>("oldSwipeDirection");
}

void Describe(Wrap<Gesture>& w) {
  w.Constructor<>();
  // ToWorldPoint is overloaded, so a bare member pointer would be ambiguous; Overload picks one
  // form by its parameter types. Both forms keep the same script name.
  w.Method<Overload<float>(&Gesture::ToWorldPoint)>("ToWorldPoint(depth)");
  w.Method<Overload<Vector3>(&Gesture::ToWorldPoint)>("ToWorldPoint(reference)");
  w.Method<&Gesture::GetSlideAngle>("GetSlideAngle");
  w.Method<&Gesture::GetNormalizedPosition>("GetNormalizedPosition");
  w.Method<&Gesture::IsOverUIElement>("IsOverUIElement");
  w.Method<&Gesture::IsOverRect>("IsOverRect(rect, camera)");
  w.Method<&Gesture::FindUIElement>("FindUIElement");
  w.Method<&Gesture::FindObject>("FindObject");
  // Allocate and Recycle are static, so Recycle gets its gesture as an argument. The plain
  // constructor stays available beside them.
  w.Static<&Gesture::Allocate>("Allocate");
  w.Static<&Gesture::Recycle>("Recycle(gesture)");
  w.Field<&Gesture::swipeDirection>("swipeDirection");
  w.Field<&Gesture::swipeLength>("swipeLength");
  w.Field<&Gesture::swipeVector>("swipeVector");
  w.Field<&Gesture::pinchDelta>("pinchDelta");
  w.Field<&Gesture::twistAngle>("twistAngle");
  w.Field<&Gesture::fingerDistance>("fingerDistance");
}

void Describe(Wrap<PairState>& w) {
  w.Constructor<>();
  w.Method<&PairState::ClearPickedObject>("ClearPickedObject");
  w.Method<&PairState::ClearPickedUI>("ClearPickedUI");
  w.Field<&PairState::kind>("kind");
  w.Field<&PairState::oldKind>("oldKind");
  w.Field<&PairState::firstFinger>("firstFinger");
  w.Field<&PairState::secondFinger>("secondFinger");
  w.Field<&PairState::startTime>("startTime");
  w.Field<&PairState::actionTime>("actionTime");
  w.Field<&PairState::startPosition>("startPosition");
  w.Field<&PairState::position>("position");
  w.Field<&PairState::deltaPosition>("deltaPosition");
  w.Field<&PairState::oldStartPosition>("oldStartPosition");
  w.Field<&PairState::fingerDistance>("fingerDistance");
  w.Field<&PairState::oldFingerDistance>("oldFingerDistance");
  w.Field<&PairState::pickedObject>("pickedObject");
  w.Field<&PairState::oldPickedObject>("oldPickedObject");
  w.Field<&PairState::pickedCamera>("pickedCamera");
  w.Field<&PairState::isUICamera>("isUICamera");
  w.Field<&PairState::isOverUI>("isOverUI");
  w.Field<&PairState::pickedUIElement>("pickedUIElement");
  w.Field<&PairState::dragStarted>("dragStarted");
  w.Field<&PairState::swipeStarted>("swipeStarted");
  w.Field<&PairState::awaitsSecondTap>("awaitsSecondTap");
  w.Field<&PairState::tapTime>("tapTime");
}

void Describe(Wrap<CameraEntry>& w) {
  // Unlike the other types described here, this one lists no constructor without arguments, so a
  // script has to give both the camera and the bool.
  w.Constructor<const Ref<Camera>&, bool>("(entered, forUI)");
  w.Field<&CameraEntry::camera>("camera");
  w.Field<&CameraEntry::isUICamera>("isUICamera");
}

void Describe(Wrap<GestureTrigger>& w) {
  w.Constructor<>();
  w.Method<&GestureTrigger::AddTrigger>("AddTrigger(gestureEvent, name)");
  w.Method<&GestureTrigger::SetTriggerEnabled>("SetTriggerEnabled(name, enabled)");
  w.Method<&GestureTrigger::IsTriggerEnabled>("IsTriggerEnabled(name)");
  w.Field<&GestureTrigger::receivers>("receivers");
}

// Receiver is a type nested in GestureTrigger; the alias above shortens its name here and at the
// registration.
void Describe(Wrap<Receiver>& w) {
  w.Constructor<>();
  w.Field<&Receiver::enabled>("enabled");
  w.Field<&Receiver::name>("name");
  w.Field<&Receiver::restricted>("restricted");
  w.Field<&Receiver::target>("target");
  w.Field<&Receiver::hasOtherReceiver>("hasOtherReceiver");
  w.Field<&Receiver::receiver>("receiver");
  w.Field<&Receiver::eventName>("eventName");
  w.Field<&Receiver::methodName>("methodName");
  w.Field<&Receiver::parameter>("parameter");
}

void Describe(Wrap<TouchReader>& w) {
  w.Constructor<>();
  w.Method<&TouchReader::GetTouchCount>("GetTouchCount");
  w.Method<&TouchReader::GetMouseTouch>("GetMouseTouch(index, finger)");
  w.Method<&TouchReader::GetSecondFingerPosition>("GetSecondFingerPosition");
}

}  // namespace

// Describe names a whole set of overloads, and the type given to Add selects the one that takes
// Wrap of that type. A type added without a matching overload fails to compile rather than ending
// up with an empty description.
void AddGestureRecordRows(Rows& rows) {
  rows.Add<TouchRecord>(Describe);
  rows.Add<FingerState>(Describe);
  rows.Add<Gesture>(Describe);
  rows.Add<PairState>(Describe);
  rows.Add<CameraEntry>(Describe);
  rows.Add<GestureTrigger>(Describe);
  rows.Add<Receiver>(Describe);
  rows.Add<TouchReader>(Describe);

  // The rows above cover only the single objects, so lists of them are added separately. Their
  // elements are Ref handles, not the objects themselves.
  AddList<Ref<CameraEntry>>(rows);
  AddList<Ref<Receiver>>(rows);
}

}  // namespace kr
