#pragma once

#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/ui/events/ui_event.h"

namespace kr {

/// The names of an event's arguments, which say no more than their places.
template <class Event>
consteval auto InvokeNames() {
  constexpr size_t count = wrapping::kListed<wrapping::Pointed<&Event::Invoke>, true>;
  if constexpr (count == 0) return Named<0>("Invoke");
  if constexpr (count == 1) return Named<1>("Invoke(value)");
  if constexpr (count == 2) return Named<2>("Invoke(first, second)");
  if constexpr (count == 3) return Named<3>("Invoke(first, second, third)");
  if constexpr (count == 4) return Named<4>("Invoke(first, second, third, fourth)");
}

/// What every UI event has, apart from adding and removing a listener.
template <class Event>
void DescribeRaising(Wrap<Event>& w) {
  w.Method(InvokeNames<Event>(), kMember<&Event::Invoke>);
  w.Method("GetPersistentListenerCount", kMember<&Event::GetPersistentListenerCount>);
  w.Method("GetPersistentTarget(index)", kMember<&Event::GetPersistentTarget>);
  w.Method("GetPersistentMethodName(index)", kMember<&Event::GetPersistentMethodName>);
  w.Method("RemoveAllListeners", kMember<&Event::RemoveAllListeners>);
  w.Method("ToString", kMember<&Event::ToString>);
}

/// An event class that has its members from an exposed base.
template <class Event>
void AddDerivedEvent(Rows& rows) {
  rows.Add<Event>([](Wrap<Event>& w) { w.template Constructor<>(); });
}

/// An event class whose base is not exposed, nor is the type of its listeners.
template <class Event>
void AddStandaloneEvent(Rows& rows) {
  rows.Add<Event>([](Wrap<Event>& w) {
    w.template Constructor<>();
    DescribeRaising(w);
  });
}

}  // namespace kr
