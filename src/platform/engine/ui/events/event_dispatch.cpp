/*
 * Delivers an event to the components of an object through a table with one route for each event
 * kind. A route names the handler interface and the event class, and holds a function that casts
 * to both and makes the call. Execute looks up the route, checks the event, gathers the working
 * handlers and then calls them, while ExecuteUpwards first climbs the parents to an object that
 * has some.
 */
#include "platform/engine/ui/events/event_dispatch.h"

#include "platform/engine/services/log.h"
#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/events/event_handlers.h"

namespace kr {
namespace {

/// How one kind of event reaches its interface.
struct Route {
  TypeGetter handlerType;
  TypeGetter eventType;
  void (*call)(Component& handler, const Ref<EventData>& event);
};

template <auto Method, class Handler, class Event>
constexpr Route MakeRoute(void (Handler::*)(const Ref<Event>&)) {
  // The cast goes sideways from the component to its interface, and would throw if HandlersOn had
  // not matched the type before.
  return {&TypeOf<Handler>, &TypeOf<Event>, [](Component& handler, const Ref<EventData>& event) {
            (dynamic_cast<Handler&>(handler).*Method)(Cast<Event>(event));
          }};
}

// The method is passed a second time as an argument so that its handler and event types can be
// deduced.
template <auto Method>
constexpr Route kRoute = MakeRoute<Method>(Method);

/// In the order of `EventKind`.
constexpr Route kRoutes[] = {
    kRoute<&IPointerEnterHandler::OnPointerEnter>,
    kRoute<&IPointerExitHandler::OnPointerExit>,
    kRoute<&IPointerDownHandler::OnPointerDown>,
    kRoute<&IPointerUpHandler::OnPointerUp>,
    kRoute<&IPointerClickHandler::OnPointerClick>,
    kRoute<&IPrepareDragHandler::OnPrepareDrag>,
    kRoute<&IBeginDragHandler::OnBeginDrag>,
    kRoute<&IDragHandler::OnDrag>,
    kRoute<&IEndDragHandler::OnEndDrag>,
    kRoute<&IDropHandler::OnDrop>,
    kRoute<&IScrollHandler::OnScroll>,
    kRoute<&ISelectHandler::OnSelect>,
    kRoute<&IDeselectHandler::OnDeselect>,
    kRoute<&IUpdateSelectedHandler::OnUpdateSelected>,
    kRoute<&IMoveHandler::OnMove>,
    kRoute<&ISubmitHandler::OnSubmit>,
    kRoute<&ICancelHandler::OnCancel>,
};

const Route& RouteOf(EventKind kind) {
  return kRoutes[CheckIndex(static_cast<int>(kind), std::size(kRoutes))];
}

std::vector<Ref<Component>> HandlersOn(const Ref<GameObject>& target, const Route& route) {
  std::vector<Ref<Component>> handlers;
  if (!target) return handlers;
  for (const Ref<Component>& component : target->components()) {
    if (component->GetType().IsA(route.handlerType()) && IsWorking(*component)) {
      handlers.push_back(component);
    }
  }
  return handlers;
}

}  // namespace

bool EventDispatch::Execute(Ref<GameObject> target, EventKind kind, const Ref<EventData>& event) {
  const Route& route = RouteOf(kind);
  // A null event passes this check whatever the kind.
  if (event && !event->GetType().IsA(route.eventType())) {
    throw ArgumentException("This kind of event needs a " + route.eventType().name() + ".");
  }
  // The list is complete before the first call, so handlers may add or remove components without
  // upsetting the loop. Whether a handler is still working is not asked again.
  const std::vector<Ref<Component>> handlers = HandlersOn(target, route);
  for (const Ref<Component>& handler : handlers) {
    if (handler) Guarded([&] { route.call(*handler, event); });
  }
  return !handlers.empty();
}

Ref<GameObject> EventDispatch::FindHandler(const Ref<GameObject>& start, EventKind kind) {
  for (Ref<GameObject> object = start; object; object = ParentOf(*object)) {
    if (!HandlersOn(object, RouteOf(kind)).empty()) return object;
  }
  return nullptr;
}

Ref<GameObject> EventDispatch::ExecuteUpwards(const Ref<GameObject>& start, EventKind kind,
                                              const Ref<EventData>& event) {
  const Ref<GameObject> handler = FindHandler(start, kind);
  // Without a handler this runs on null and calls nothing, but the event's class is still checked.
  Execute(handler, kind, event);
  return handler;
}

}  // namespace kr
