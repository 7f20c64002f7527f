#pragma once

#include "platform/engine/ui/events/event_data.h"

namespace kr {

enum class EventKind {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  PrepareDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Scroll,
  Select,
  Deselect,
  UpdateSelected,
  Move,
  Submit,
  Cancel,
};

constexpr TypeDecl DeclareType(EventKind) {
  return DeclareEnum("Engine.Events.EventKind", Module::EngineUI);
}

/// Delivers events to the enabled handlers on active objects. A null object has no handlers. What
/// a handler throws is logged, and the next one is still called.
struct EventDispatch {
  /// Calls every handler of that kind on `target`, and returns whether there was one. Throws an
  /// argument exception if the event is of a class that such handlers do not take.
  static bool Execute(Ref<GameObject> target, EventKind kind, const Ref<EventData>& event);

  /// The nearest object with a handler of that kind, from `start` up through its parents.
  static Ref<GameObject> FindHandler(const Ref<GameObject>& start, EventKind kind);

  /// Executes on the object that `FindHandler` gives, and returns it.
  static Ref<GameObject> ExecuteUpwards(const Ref<GameObject>& start, EventKind kind,
                                        const Ref<EventData>& event);
};

}  // namespace kr
