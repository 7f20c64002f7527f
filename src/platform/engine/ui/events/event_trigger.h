/*
 * Forwards the events that reach its object to a list of entries, each of which pairs an event
 * kind with a callback. The handler overrides only name their kind and pass the event to Raise,
 * which goes through the list in order and raises the callback of each entry that matches. Several
 * entries may share a kind. A kind with no entry raises nothing, yet the component still counts as
 * its handler.
 */
#pragma once

#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/events/event_dispatch.h"
#include "platform/engine/ui/events/event_handlers.h"
#include "platform/engine/ui/events/ui_event.h"

namespace kr {

/// Turns the events that reach its object into UI events. It is a handler of every kind, so none
/// passes on to the object's parents.
class EventTrigger
    : public Extends<EventTrigger, ScriptedBehaviour, IPointerEnterHandler, IPointerExitHandler,
                     IPointerDownHandler, IPointerUpHandler, IPointerClickHandler,
                     IPrepareDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler,
                     IDropHandler, IScrollHandler, ISelectHandler, IDeselectHandler,
                     IUpdateSelectedHandler, IMoveHandler, ISubmitHandler, ICancelHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Events.EventTrigger", Module::EngineUI);
  static void Reflect(MemberTable& members);

  using TriggerEvent = NamedEvent<"Engine.Events.EventTrigger+TriggerEvent", Module::EngineUI,
                                  UIEvent<Ref<EventData>>>;

  /// The event to raise for one kind.
  class Entry : public Extends<Entry> {
   public:
    // The plus sign joins the outer type's name to the nested one, as .NET reflection writes
    // nested types.
    static constexpr TypeDecl kType =
        DeclareClass("Engine.Events.EventTrigger+Entry", Module::EngineUI);
    static void Reflect(MemberTable& members);

    // An entry left as it was constructed answers clicks.
    EventKind kind = EventKind::PointerClick;
    // Each entry makes a callback object of its own, so a listener added to one entry is not heard
    // through another.
    Ref<TriggerEvent> callback = New<TriggerEvent>();
  };

  void OnPointerEnter(const Ref<PointerEventData>& event) override {
    Raise(EventKind::PointerEnter, event);
  }
  void OnPointerExit(const Ref<PointerEventData>& event) override {
    Raise(EventKind::PointerExit, event);
  }
  void OnPointerDown(const Ref<PointerEventData>& event) override {
    Raise(EventKind::PointerDown, event);
  }
  void OnPointerUp(const Ref<PointerEventData>& event) override {
    Raise(EventKind::PointerUp, event);
  }
  void OnPointerClick(const Ref<PointerEventData>& event) override {
    Raise(EventKind::PointerClick, event);
  }
  // Comes with the press, before any movement. A callback that clears useDragThreshold here lets
  // the first movement begin the drag.
  void OnPrepareDrag(const Ref<PointerEventData>& event) override {
    Raise(EventKind::PrepareDrag, event);
  }
  void OnBeginDrag(const Ref<PointerEventData>& event) override {
    Raise(EventKind::BeginDrag, event);
  }
  // Even with no entry for a drag kind, this object is found as the drag's handler, so a press
  // that moves past the threshold loses its click.
  void OnDrag(const Ref<PointerEventData>& event) override { Raise(EventKind::Drag, event); }
  void OnEndDrag(const Ref<PointerEventData>& event) override { Raise(EventKind::EndDrag, event); }
  // Goes to what lies under the pointer at the release, not to the dragged object, and comes
  // before that object's EndDrag.
  void OnDrop(const Ref<PointerEventData>& event) override { Raise(EventKind::Drop, event); }
  void OnScroll(const Ref<PointerEventData>& event) override { Raise(EventKind::Scroll, event); }
  void OnSelect(const Ref<EventData>& event) override { Raise(EventKind::Select, event); }
  void OnDeselect(const Ref<EventData>& event) override { Raise(EventKind::Deselect, event); }
  void OnUpdateSelected(const Ref<EventData>& event) override {
    Raise(EventKind::UpdateSelected, event);
  }
  // The callback's parameter is the base EventData, so a listener that wants the direction has to
  // cast it to AxisEventData.
  void OnMove(const Ref<AxisEventData>& event) override { Raise(EventKind::Move, event); }
  void OnSubmit(const Ref<EventData>& event) override { Raise(EventKind::Submit, event); }
  void OnCancel(const Ref<EventData>& event) override { Raise(EventKind::Cancel, event); }

  // A null list raises nothing, and null elements are skipped.
  ListRef<Ref<Entry>> entries = New<List<Ref<Entry>>>();

 private:
  void Raise(EventKind kind, const Ref<EventData>& event);
};

}  // namespace kr
