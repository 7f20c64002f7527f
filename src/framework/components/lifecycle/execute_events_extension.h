#pragma once

#include "platform/engine/ui/events/event_dispatch.h"

namespace kr {

/// Lets scripts pass a pointer event on to an object, and find the object that would take one.
struct ExecuteEventsExtension {
  static constexpr TypeDecl kType = DeclareStaticClass("ExecuteEventsExtension", Module::Framework);

  /// Calls the object's handlers of that kind, and returns whether it has any.
  template <EventKind Kind>
  static bool Execute(const Ref<GameObject>& go, const Ref<EventData>& eventData) {
    return EventDispatch::Execute(go, Kind, eventData);
  }

  /// The nearest object with a handler of that kind, from `root` up through its parents.
  template <EventKind Kind>
  static Ref<GameObject> GetEventHandler(const Ref<GameObject>& root) {
    return EventDispatch::FindHandler(root, Kind);
  }
};

}  // namespace kr
