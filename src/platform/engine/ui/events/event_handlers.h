/*
 * Declares one interface for each kind of event, each with a single pure virtual method that takes
 * the event. EventDispatch ties every method to its kind in a table, finds components by the
 * interface's type and casts the event before the call, so a new interface also needs a kind and a
 * route at the same position. Pointer, drag, drop and scroll handlers take PointerEventData, the
 * move handler takes AxisEventData, and the others take plain EventData.
 */
#pragma once

#include "platform/engine/ui/events/pointer_event_data.h"

// A component receives a kind of event by implementing its interface.

namespace kr {

/// The pointer came over the object or one of its descendants.
class IPointerEnterHandler : public Interface<IPointerEnterHandler> {
 public:
  // Dispatch asks whether a component's type is one of this declared type; having a method of the
  // same name is not enough.
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IPointerEnterHandler", Module::EngineUI);
  // Execute lets a null event through, so a handler that reads the event relies on the sender to
  // supply one.
  virtual void OnPointerEnter(const Ref<PointerEventData>& event) = 0;
};

class IPointerExitHandler : public Interface<IPointerExitHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IPointerExitHandler", Module::EngineUI);
  virtual void OnPointerExit(const Ref<PointerEventData>& event) = 0;
};

// Separate from the click, so a search for one of the two kinds passes over objects that handle
// only the other.
class IPointerDownHandler : public Interface<IPointerDownHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IPointerDownHandler", Module::EngineUI);
  virtual void OnPointerDown(const Ref<PointerEventData>& event) = 0;
};

/// The press ended, wherever the pointer is, or became another object's drag.
class IPointerUpHandler : public Interface<IPointerUpHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IPointerUpHandler", Module::EngineUI);
  virtual void OnPointerUp(const Ref<PointerEventData>& event) = 0;
};

/// Pressed and released over the same handler, with no drag between.
class IPointerClickHandler : public Interface<IPointerClickHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IPointerClickHandler", Module::EngineUI);
  virtual void OnPointerClick(const Ref<PointerEventData>& event) = 0;
};

/// A press that may become this object's drag.
class IPrepareDragHandler : public Interface<IPrepareDragHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IPrepareDragHandler", Module::EngineUI);
  virtual void OnPrepareDrag(const Ref<PointerEventData>& event) = 0;
};

// The beginning, the steps and the end of a drag are three interfaces, each matched by itself. A
// component gets only the parts that it implements.
class IBeginDragHandler : public Interface<IBeginDragHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IBeginDragHandler", Module::EngineUI);
  virtual void OnBeginDrag(const Ref<PointerEventData>& event) = 0;
};

class IDragHandler : public Interface<IDragHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IDragHandler", Module::EngineUI);
  virtual void OnDrag(const Ref<PointerEventData>& event) = 0;
};

class IEndDragHandler : public Interface<IEndDragHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IEndDragHandler", Module::EngineUI);
  virtual void OnEndDrag(const Ref<PointerEventData>& event) = 0;
};

/// A drag ended over the object.
class IDropHandler : public Interface<IDropHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IDropHandler", Module::EngineUI);
  virtual void OnDrop(const Ref<PointerEventData>& event) = 0;
};

// When sent with ExecuteUpwards, a scroll stops at the nearest object with this interface, and
// handlers further up do not get it.
class IScrollHandler : public Interface<IScrollHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IScrollHandler", Module::EngineUI);
  virtual void OnScroll(const Ref<PointerEventData>& event) = 0;
};

// EventSystem::Select calls this after it has stored the new selection.
class ISelectHandler : public Interface<ISelectHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.ISelectHandler", Module::EngineUI);
  virtual void OnSelect(const Ref<EventData>& event) = 0;
};

// EventSystem::Select calls this while nothing is selected. A handler that selects another object
// here takes precedence, and the selection that was under way is dropped.
class IDeselectHandler : public Interface<IDeselectHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IDeselectHandler", Module::EngineUI);
  virtual void OnDeselect(const Ref<EventData>& event) = 0;
};

/// Each frame while selected. Using the event keeps the frame's keys from navigating.
class IUpdateSelectedHandler : public Interface<IUpdateSelectedHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IUpdateSelectedHandler", Module::EngineUI);
  virtual void OnUpdateSelected(const Ref<EventData>& event) = 0;
};

// The event's direction is one of four or None, and its moveVector is derived from that.
class IMoveHandler : public Interface<IMoveHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.IMoveHandler", Module::EngineUI);
  virtual void OnMove(const Ref<AxisEventData>& event) = 0;
};

class ISubmitHandler : public Interface<ISubmitHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.ISubmitHandler", Module::EngineUI);
  virtual void OnSubmit(const Ref<EventData>& event) = 0;
};

class ICancelHandler : public Interface<ICancelHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.Events.ICancelHandler", Module::EngineUI);
  virtual void OnCancel(const Ref<EventData>& event) = 0;
};

}  // namespace kr
