/*
 * Binds the gesture manager to scripts: its constructor, functions, fields and events, with a row
 * for each delegate type that the events use. A single table of events drives two visitors, one
 * that adds the event to the class's description and one that adds the delegate's row, so both see
 * the same events in the same order. The static functions reach the manager through Current at the
 * time of the call, while listeners are added and removed through the class itself.
 */
#include "platform/packages/gestures/gesture_manager.h"

#include "bindings/invokers/typed_invoker.h"

namespace kr {
namespace {

using namespace gestures;

// Goes into the row of each event delegate that takes a gesture; the row for Ready does without
// it.
constexpr uint32_t kGestureHandlerNumber = 2450730455;

/// Shows `visit` each event with the name of its delegate type and its own name, in order.
template <class Visitor>
void ForEachEvent(Visitor visit) {
  using enum GestureEvent;
  // The visitor's type is a template parameter, so `template` is needed for the `<` to open an
  // argument list. The event and the delegate's name are template arguments because they become
  // part of a type; the member's own name is plain text.
  visit.template Event<Cancel, "GestureManager+CancelHandler">("cancel");
  visit.template Event<PairCancel, "GestureManager+PairCancelHandler">("pairCancel");
  visit.template Event<TouchStart, "GestureManager+TouchStartHandler">("touchStart");
  visit.template Event<TouchHold, "GestureManager+TouchHoldHandler">("touchHold");
  visit.template Event<TouchEnd, "GestureManager+TouchEndHandler">("touchEnd");
  visit.template Event<Tap, "GestureManager+TapHandler">("tap");
  visit.template Event<DoubleTap, "GestureManager+DoubleTapHandler">("doubleTap");
  visit.template Event<LongTapStart, "GestureManager+LongTapStartHandler">("longTapStart");
  visit.template Event<LongTap, "GestureManager+LongTapHandler">("longTap");
  visit.template Event<LongTapEnd, "GestureManager+LongTapEndHandler">("longTapEnd");
  visit.template Event<DragStart, "GestureManager+DragStartHandler">("dragStart");
  visit.template Event<Drag, "GestureManager+DragHandler">("drag");
  visit.template Event<DragEnd, "GestureManager+DragEndHandler">("dragEnd");
  visit.template Event<SwipeStart, "GestureManager+SwipeStartHandler">("swipeStart");
  visit.template Event<Swipe, "GestureManager+SwipeHandler">("swipe");
  visit.template Event<SwipeEnd, "GestureManager+SwipeEndHandler">("swipeEnd");
  visit.template Event<PairTouchStart, "GestureManager+PairTouchStartHandler">("pairTouchStart");
  visit.template Event<PairTouchHold, "GestureManager+PairTouchHoldHandler">("pairTouchHold");
  visit.template Event<PairTouchEnd, "GestureManager+PairTouchEndHandler">("pairTouchEnd");
  visit.template Event<PairTap, "GestureManager+PairTapHandler">("pairTap");
  visit.template Event<PairDoubleTap, "GestureManager+PairDoubleTapHandler">("pairDoubleTap");
  visit.template Event<PairLongTapStart, "GestureManager+PairLongTapStartHandler">(
      "pairLongTapStart");
  visit.template Event<PairLongTap, "GestureManager+PairLongTapHandler">("pairLongTap");
  visit.template Event<PairLongTapEnd, "GestureManager+PairLongTapEndHandler">("pairLongTapEnd");
  visit.template Event<Twist, "GestureManager+TwistHandler">("twist");
  visit.template Event<TwistEnd, "GestureManager+TwistEndHandler">("twistEnd");
  visit.template Event<Pinch, "GestureManager+PinchHandler">("pinch");
  visit.template Event<PinchIn, "GestureManager+PinchInHandler">("pinchIn");
  visit.template Event<PinchOut, "GestureManager+PinchOutHandler">("pinchOut");
  visit.template Event<PinchEnd, "GestureManager+PinchEndHandler">("pinchEnd");
  visit.template Event<PairDragStart, "GestureManager+PairDragStartHandler">("pairDragStart");
  visit.template Event<PairDrag, "GestureManager+PairDragHandler">("pairDrag");
  visit.template Event<PairDragEnd, "GestureManager+PairDragEndHandler">("pairDragEnd");
  visit.template Event<PairSwipeStart, "GestureManager+PairSwipeStartHandler">("pairSwipeStart");
  visit.template Event<PairSwipe, "GestureManager+PairSwipeHandler">("pairSwipe");
  visit.template Event<PairSwipeEnd, "GestureManager+PairSwipeEndHandler">("pairSwipeEnd");
  // The one event here whose handler takes no gesture; `Handler` and `EventRows` both single it
  // out.
  visit.template Event<Ready, "GestureManager+ReadyHandler">("ready");
  visit.template Event<OverUI, "GestureManager+OverUIHandler">("overUI");
  visit.template Event<UITouchEnd, "GestureManager+UITouchEndHandler">("uiTouchEnd");
}

// Each event gets a delegate type of its own, told apart by name even where the signatures agree:
// the handlers of Tap and Drag both take a `Ref<Gesture>` and return nothing, while that of Ready
// takes nothing at all.
template <GestureEvent Which, FixedName Name>
using Handler =
    NamedDelegate<Name, Module::GameFirstPass,
                  std::conditional_t<Which == GestureEvent::Ready, void(), void(Ref<Gesture>)>>;

struct EventMembers {
  template <GestureEvent Which, FixedName Name>
  void Event(std::string_view name) {
    // The lambdas need no capture: the event is a template argument, so each instantiation has its
    // own pair that already knows which listeners to change. Neither takes a manager, as the
    // listeners are reached through static calls.
    w.Event(
        name, [](const Handler<Which, Name>& added) { GestureManager::AddListener(Which, added); },
        [](const Handler<Which, Name>& removed) {
          GestureManager::RemoveListener(Which, removed);
        });
  }

  // A reference, because ForEachEvent takes its visitor by value: the copy still adds to the
  // caller's wrap.
  Wrap<GestureManager>& w;
};

struct EventRows {
  template <GestureEvent Which, FixedName Name>
  void Event(std::string_view /*name*/) {
    // The delegate for Ready has no parameter to name, so its row gets neither names nor the
    // number. The choice is made at compile time, and only the chosen call is instantiated.
    if constexpr (Which == GestureEvent::Ready) {
      AddDelegate<Handler<Which, Name>>(rows);
    } else {
      AddDelegate<Handler<Which, Name>>(rows, "(gesture)", kGestureHandlerNumber);
    }
  }

  Rows& rows;
};

// Asks for the instance on each call and keeps no copy of the pointer, so a bound function acts on
// whichever manager is current when the script calls it.
GestureManager& Current() {
  return *GestureManager::instance();
}

// Applying a member pointer to the manager gives an lvalue, for which decltype yields a reference.
// Dropping it lets the getter return a copy and the setter take a plain value: for a `bool`
// member, `bool&` becomes `bool`. Current is not called here, as the operand of decltype is not
// evaluated.
template <auto Member>
using SettingType = std::remove_reference_t<decltype(Current().*Member)>;

// The member is a template argument, so each setting has a function of its own, whose address can
// be bound without a capture.
template <auto Member>
SettingType<Member> GetSetting() {
  return Current().*Member;
}

template <auto Member>
void SetSetting(SettingType<Member> value) {
  Current().*Member = value;
}

// Takes both functions from one member pointer, so a pair cannot read one member and write
// another. The setter is bound first. Its name arrives as an argument, so `Named` adds the
// parameter's name to it; a literal can hold both at once, as "SetSuspended(value)" does.
template <auto Member>
void DescribeSetting(Wrap<GestureManager>& w, std::string_view setter, std::string_view getter) {
  w.Static<&SetSetting<Member>>(Named<1>("(value)").For(setter));
  w.Static<&GetSetting<Member>>(getter);
}

/// What lies under a finger now; nothing for one that is not down.
TouchRecord Under(int fingerIndex) {
  TouchRecord record;
  // The position must be set before the picks, since the record is all that is handed to them. If
  // no finger has this index, neither pick runs and the record goes back as it was constructed.
  if (const Ref<FingerState> finger = Current().FindFinger(fingerIndex)) {
    record.position = finger->position;
    Current().PickObject(record);
    Current().PickUI(record);
  }
  return record;
}

void DescribeFunctions(Wrap<GestureManager>& w) {
  // Each of these three calls Under and keeps one field of the result, so a script that asks all
  // three about the same finger has both picks run three times.
  w.Static("IsFingerOverUI(finger)", [](int finger) { return Under(finger).isOverUI; });
  w.Static("GetPickedUIElement(finger)", [](int finger) { return Under(finger).pickedUIElement; });
  w.Static("GetPickedObject(finger)", [](int finger) { return Under(finger).pickedObject; });
  w.Static("GetTouchCount", [] { return Current().touchCount(); });
  // Two overloads under one script name: with an index a single finger is reset, without one
  // ResetTouches runs.
  w.Static("ResetTouch(index)", [](int finger) { Current().ResetTouch(finger); });
  w.Static("ResetTouch", [] { Current().ResetTouches(); });
  DescribeSetting<&GestureManager::recognizing>(w, "SetRecognizing", "GetRecognizing");
  DescribeSetting<&GestureManager::uiMode>(w, "SetUIMode", "GetUIMode");
  DescribeSetting<&GestureManager::repickUI>(w, "SetRepickUI", "GetRepickUI");
  DescribeSetting<&GestureManager::foreignUI>(w, "SetForeignUI", "GetForeignUI");
  DescribeSetting<&GestureManager::autoPick>(w, "SetAutoPick", "GetAutoPick");
  DescribeSetting<&GestureManager::repickObject>(w, "SetRepickObject", "GetRepickObject");
  DescribeSetting<&GestureManager::pickableLayers>(w, "SetPickableLayers", "GetPickableLayers");
  w.Static("AddCamera(camera, isUICamera)",
           [](const Ref<Camera>& camera, bool forUI) { Current().AddCamera(camera, forUI); });
  w.Static("RemoveCamera(camera)",
           [](const Ref<Camera>& camera) { Current().RemoveCamera(camera); });
  w.Static("GetCamera(index)", [](int index) { return Current().cameras[index]->camera; });
  DescribeSetting<&GestureManager::pickSprites>(w, "SetPickSprites", "GetPickSprites");
  DescribeSetting<&GestureManager::pickableSpriteLayers>(w, "SetPickableSpriteLayers",
                                                         "GetPickableSpriteLayers");
  DescribeSetting<&GestureManager::priority>(w, "SetPriority", "GetPriority");
  DescribeSetting<&GestureManager::stationaryTolerance>(w, "SetStationaryTolerance",
                                                        "GetStationaryTolerance");
  DescribeSetting<&GestureManager::longTapTime>(w, "SetLongTapTime", "GetLongTapTime");
  DescribeSetting<&GestureManager::doubleTapTime>(w, "SetDoubleTapTime", "GetDoubleTapTime");
  DescribeSetting<&GestureManager::swipeTolerance>(w, "SetSwipeTolerance", "GetSwipeTolerance");
  DescribeSetting<&GestureManager::pairGestures>(w, "SetPairGestures", "GetPairGestures");
  DescribeSetting<&GestureManager::pairPickMethod>(w, "SetPairPickMethod", "GetPairPickMethod");
  DescribeSetting<&GestureManager::pinchEnabled>(w, "SetPinchEnabled", "GetPinchEnabled");
  DescribeSetting<&GestureManager::minPinchLength>(w, "SetMinPinchLength", "GetMinPinchLength");
  DescribeSetting<&GestureManager::twistEnabled>(w, "SetTwistEnabled", "GetTwistEnabled");
  DescribeSetting<&GestureManager::minTwistAngle>(w, "SetMinTwistAngle", "GetMinTwistAngle");
  // These last two settings are bound getter first. DescribeSetting would put the setter first, so
  // they are spelled out.
  w.Static<&GetSetting<&GestureManager::simulateTouches>>("GetSimulateTouches");
  w.Static<&SetSetting<&GestureManager::simulateTouches>>("SetSimulateTouches(value)");
  w.Static<&GetSetting<&GestureManager::suspended>>("GetSuspended");
  w.Static<&SetSetting<&GestureManager::suspended>>("SetSuspended(value)");
}

// Each setting that has a pair of static functions is bound again as a field. The functions reach
// the current manager, a field the object it is used on, so `SetPriority` and a write to
// `priority` on the current manager change the same member. Others, such as `detectUI` and
// `flatMode`, are bound as fields only.
void Describe(Wrap<GestureManager>& w) {
  w.Constructor<>();
  w.Method<&GestureManager::Raise>("Raise(gestureEvent, gesture)");
  DescribeFunctions(w);
  w.Field<&GestureManager::instance>("instance");
  w.Field<&GestureManager::recognizing>("recognizing");
  w.Field<&GestureManager::remoteInput>("remoteInput");
  w.Field<&GestureManager::priority>("priority");
  w.Field<&GestureManager::stationaryTolerance>("stationaryTolerance");
  w.Field<&GestureManager::longTapTime>("longTapTime");
  w.Field<&GestureManager::swipeTolerance>("swipeTolerance");
  w.Field<&GestureManager::minPinchLength>("minPinchLength");
  w.Field<&GestureManager::minTwistAngle>("minTwistAngle");
  w.Field<&GestureManager::doubleTapMode>("doubleTapMode");
  w.Field<&GestureManager::doubleTapTime>("doubleTapTime");
  w.Field<&GestureManager::pairGestures>("pairGestures");
  w.Field<&GestureManager::twistEnabled>("twistEnabled");
  w.Field<&GestureManager::pinchEnabled>("pinchEnabled");
  w.Field<&GestureManager::pairSwipeEnabled>("pairSwipeEnabled");
  w.Field<&GestureManager::pairPickMethod>("pairPickMethod");
  w.Field<&GestureManager::cameras>("cameras");
  w.Field<&GestureManager::autoPick>("autoPick");
  w.Field<&GestureManager::pickableLayers>("pickableLayers");
  w.Field<&GestureManager::pickSprites>("pickSprites");
  w.Field<&GestureManager::pickableSpriteLayers>("pickableSpriteLayers");
  w.Field<&GestureManager::repickObject>("repickObject");
  w.Field<&GestureManager::detectUI>("detectUI");
  w.Field<&GestureManager::uiMode>("uiMode");
  w.Field<&GestureManager::repickUI>("repickUI");
  w.Field<&GestureManager::foreignUI>("foreignUI");
  w.Field<&GestureManager::foreignUILayers>("foreignUILayers");
  w.Field<&GestureManager::foreignUICameras>("foreignUICameras");
  w.Field<&GestureManager::flatMode>("flatMode");
  w.Field<&GestureManager::simulateTouches>("simulateTouches");
  w.Field<&GestureManager::twistKey>("twistKey");
  w.Field<&GestureManager::swipeKey>("swipeKey");
  w.Field<&GestureManager::showGeneral>("showGeneral");
  w.Field<&GestureManager::showSelection>("showSelection");
  w.Field<&GestureManager::showGestures>("showGestures");
  w.Field<&GestureManager::showPairs>("showPairs");
  w.Field<&GestureManager::showSecondFinger>("showSecondFinger");
  w.Field<&GestureManager::suspended>("suspended");
  // The row for this field's delegate type is added in AddGestureManagerRows, from the type of
  // this same member.
  w.Field<&GestureManager::interceptor>("interceptor");
  w.Field<&GestureManager::secondFingerTexture>("secondFingerTexture");
  // A line added to the table in ForEachEvent reaches both this description and the delegate rows.
  ForEachEvent(EventMembers{w});
}

}  // namespace

void AddGestureManagerRows(Rows& rows) {
  rows.Add<GestureManager>(Describe);
  // The second walk over the table: each event bound in Describe gets the row for its delegate
  // type here, built from the same `Handler` type.
  ForEachEvent(EventRows{rows});
  // The type is read off the member, so the row follows if the field's delegate changes; the names
  // in the text must then be brought into line by hand.
  AddDelegate<decltype(GestureManager::interceptor)>(rows, "(gestureEvent, gesture)");
}

}  // namespace kr
