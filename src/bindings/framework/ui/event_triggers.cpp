/*
 * Binds the UI event triggers for scripts, using templates for what the triggers have in common.
 * DescribeTrigger adds the constructor, Get and the listener field, DescribeListening adds the
 * calls that add and remove listeners, and DescribeClick covers the two click triggers. The
 * numbers of these shared rows come from kNumbers, chosen by the shape of listener that a trigger
 * takes. AddEventTriggerRows registers the triggers, the listener interfaces, the delegate types
 * and UIEventListener.
 */
#include "framework/components/ui/event_triggers.h"

#include "bindings/invokers/typed_invoker.h"

namespace kr {

namespace {

using Listeners = UIEventListener;

/// The numbers of the members that mention one shape of listener.
struct Numbers {
  // The order matters because the values below are filled in by position: {1, 2, 3, 4} would mean
  // get 1, add 2, remove 3 and field 4.
  uint32_t get, add, remove, field;
};

// Applies to any shape without a specialisation, which among the shapes in AddInterfaces is
// PointerEventDataDelegate. A further shape needs its own specialisation, or it takes these values
// as well.
template <class Shape>
constexpr Numbers kNumbers = {3403622891, 2860807396, 1993932893, 3102486106};
// A specialisation has to be declared before its first use, so this one and the next stand above
// the templates that read kNumbers.
template <>
constexpr Numbers kNumbers<Listeners::VoidDelegate> = {2330744325, 2621731861, 2537538092,
                                                       1262608160};
template <>
constexpr Numbers kNumbers<Listeners::BoolDelegate> = {3434497212, 1913519520, 3850632945,
                                                       300779246};
// RemoveListener without an argument mentions no listener shape, so the same number serves
// whatever shape a trigger takes.
constexpr uint32_t kRemoveAllNumber = 1443034086;

// The lambda names T itself as the receiver. The address of a member that T inherits would have
// the base class as its receiver type instead.
template <class T, class Shape>
constexpr auto kAdd = [](T& self, const Shape& listener) { self.AddListener(listener); };
template <class T, class Shape>
constexpr auto kRemove = [](T& self, const Shape& listener) { self.RemoveListener(listener); };
// RemoveListener exists with and without an argument, and the call inside the lambda picks the
// form without one.
template <class T>
constexpr auto kRemoveAll = [](T& self) { self.RemoveListener(); };

// Shape defaults to the Listener type inside T, so a caller passes just the Wrap and the script
// name of the listener field. T has to provide Listener, Get and a listeners member.
template <class T, class Shape = typename T::Listener>
void DescribeTrigger(Wrap<T>& w, const char* listeners) {
  // The word template is needed because the type of w depends on T; without it the compiler would
  // read the < as a comparison. The Describe overloads for concrete types can do without it.
  w.template Constructor<>();
  w.Static("Get(go)", kMember<&T::Get>, kNumbers<Shape>.get);
  // The C++ member is called listeners in each trigger, while scripts see names such as onClick or
  // onDrag. The explicit Shape& matters: without it the lambda would return a copy, and a script's
  // assignment would not reach the trigger.
  w.Field(
      listeners, [](T& self) -> Shape& { return self.listeners; }, kNumbers<Shape>.field);
}

// Kept apart from DescribeTrigger because the IEventTrigger interfaces use it too, and they are
// described with these three rows alone. AddInterfaces states Shape outright instead of relying on
// the default.
template <class T, class Shape = typename T::Listener>
void DescribeListening(Wrap<T>& w) {
  w.Method("AddListener(t)", kAdd<T, Shape>, kNumbers<Shape>.add);
  w.Method("RemoveListener", kRemoveAll<T>, kRemoveAllNumber);
  w.Method("RemoveListener(t)", kRemove<T, Shape>, kNumbers<Shape>.remove);
}

template <class T, class Shape = typename T::Listener>
void DescribeClick(Wrap<T>& w) {
  DescribeTrigger(w, "onClick");
  w.Method("OnPointerClick(eventData)", kMember<&T::OnPointerClick>);
  // These are the rows of DescribeListening in another order, with the removal of one listener
  // before the form without arguments. Calling DescribeListening instead would change the order of
  // the rows.
  w.Method("AddListener(t)", kAdd<T, Shape>, kNumbers<Shape>.add);
  w.Method("RemoveListener(t)", kRemove<T, Shape>, kNumbers<Shape>.remove);
  w.Method("RemoveListener", kRemoveAll<T>, kRemoveAllNumber);
  w.Field("clickInterval", [](T& self) -> float& { return self.clickInterval; });
  w.Field("messageDisabled", [](T& self) -> bool& { return self.messageDisabled; });
}

void Describe(Wrap<LongPressEventTrigger>& w) {
  using T = LongPressEventTrigger;
  DescribeTrigger(w, "onPressStateChange");
  DescribeListening(w);
  w.Method<&T::OnPointerDown>("OnPointerDown(eventData)");
  w.Method<&T::OnPointerUp>("OnPointerUp(eventData)");
  w.Method<&T::OnBeginDrag>("OnBeginDrag(eventData)");
  w.Method<&T::TriggerPress>("TriggerPress(isLongPress)", 3780035838);
  w.Field<&T::longPressTime>("longPressTime");
}

void Describe(Wrap<LongClickEventTrigger>& w) {
  DescribeTrigger(w, "onLongClick");
  DescribeListening(w);
  w.Method<&LongClickEventTrigger::OnPointerDown>("OnPointerDown(eventData)")
      .Remarks(
          "Starts a hold. A hold that lasts half a second ends before the listeners hear of it, "
          "so a listener that presses again starts a new hold instead of losing its press.");
  w.Method<&LongClickEventTrigger::OnPointerUp>("OnPointerUp(eventData)");
}

void Describe(Wrap<PointDownEventTrigger>& w) {
  DescribeTrigger(w, "onPointDown");
  DescribeListening(w);
  w.Method<&PointDownEventTrigger::OnPointerDown>("OnPointerDown(eventData)");
}

void Describe(Wrap<PointUpEventTrigger>& w) {
  DescribeTrigger(w, "onPointUp");
  DescribeListening(w);
  w.Method<&PointUpEventTrigger::OnPointerUp>("OnPointerUp(eventData)");
}

void Describe(Wrap<PressEventTrigger>& w) {
  DescribeTrigger(w, "onDown");
  DescribeListening(w);
  w.Method<&PressEventTrigger::OnPointerDown>("OnPointerDown(eventData)");
  w.Method<&PressEventTrigger::OnPointerUp>("OnPointerUp(eventData)");
  w.Method<&PressEventTrigger::OnPointerExit>("OnPointerExit(eventData)");
}

void Describe(Wrap<DragBeginEventTrigger>& w) {
  DescribeTrigger(w, "onDragBegin");
  // The three drag triggers add their handler before the listening rows, whereas the press and
  // pointer triggers add theirs after them.
  w.Method<&DragBeginEventTrigger::OnBeginDrag>("OnBeginDrag(eventData)");
  DescribeListening(w);
}

void Describe(Wrap<DragEndTrigger>& w) {
  DescribeTrigger(w, "onDragEnd");
  w.Method<&DragEndTrigger::OnEndDrag>("OnEndDrag(eventData)");
  DescribeListening(w);
}

void Describe(Wrap<DragEventTrigger>& w) {
  DescribeTrigger(w, "onDrag");
  w.Method<&DragEventTrigger::OnDrag>("OnDrag(eventData)");
  DescribeListening(w);
}

void Describe(Wrap<UIEventListener>& w) {
  w.Constructor<>();
  // These statics take a game object. Some triggers have instance methods of the same name, such
  // as OnPointerDown, but those take event data.
  w.Static<&Listeners::OnDrag>("OnDrag(go)", 2144590979);
  w.Static<&Listeners::OnPointerDown>("OnPointerDown(go)", 4063708360);
  w.Static<&Listeners::OnPointerUp>("OnPointerUp(go)", 478074405);
  w.Static<&Listeners::OnDragBegin>("OnDragBegin(go)", 1554557741);
  w.Static<&Listeners::OnDragEnd>("OnDragEnd(go)", 1392953669);
  w.Static<&Listeners::OnClickWithEventData>("OnClickWithEventData(go)", 3031420854);
  w.Static<&Listeners::OnClick>("OnClick(go)", 467393819);
  w.Static<&Listeners::OnLongClick>("OnLongClick(go)", 538760701);
  w.Static<&Listeners::OnPress>("OnPress(go)", 1894441407);
  w.Static<&Listeners::OnLongPress>("OnLongPress(go)", 1458986533);
}

// The fold over the comma adds one interface per shape, from left to right, so the three shapes
// passed below give three rows. An empty list would add nothing.
template <class... Shapes>
void AddInterfaces(Rows& rows) {
  (rows.Add<IEventTrigger<Shapes>>(DescribeListening<IEventTrigger<Shapes>, Shapes>), ...);
}

}  // namespace

void AddEventTriggerRows(Rows& rows) {
  rows.Add<LongPressEventTrigger>(Describe);
  // DescribeClick is a template and not part of the Describe overloads, so its type has to be
  // written out a second time. Both types on a line must agree, or the function would not fit the
  // Wrap.
  rows.Add<ClickEventTrigger>(DescribeClick<ClickEventTrigger>);
  rows.Add<ClickEventWithDataTrigger>(DescribeClick<ClickEventWithDataTrigger>);
  rows.Add<LongClickEventTrigger>(Describe);
  rows.Add<PointDownEventTrigger>(Describe);
  rows.Add<PointUpEventTrigger>(Describe);
  rows.Add<PressEventTrigger>(Describe);
  rows.Add<DragBeginEventTrigger>(Describe);
  rows.Add<DragEndTrigger>(Describe);
  rows.Add<DragEventTrigger>(Describe);
  AddInterfaces<Listeners::VoidDelegate, Listeners::PointerEventDataDelegate,
                Listeners::BoolDelegate>(rows);
  AddDelegate<Listeners::VoidDelegate>(rows, "(go)", 216303670);
  AddDelegate<Listeners::BoolDelegate>(rows, "(go, state)", 1237202736);
  AddDelegate<Listeners::FloatDelegate>(rows, "(go, delta)", 3824704594);
  // FloatDelegate and VectorDelegate have the same text (go, delta), so the delegate type and the
  // number distinguish them.
  AddDelegate<Listeners::VectorDelegate>(rows, "(go, delta)", 737530944);
  AddDelegate<Listeners::ObjectDelegate>(rows, "(go, obj)", 3953169406);
  AddDelegate<Listeners::KeyCodeDelegate>(rows, "(go, key)", 3591042372);
  AddDelegate<Listeners::PointerEventDataDelegate>(rows, "(go, data)", 668141362);
  rows.Add<UIEventListener>(Describe);
}

}  // namespace kr
