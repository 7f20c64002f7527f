#pragma once

#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/ui/events/ui_event.h"

namespace kr {

/// What every UI event has, apart from adding and removing a listener.
template <class Event>
void DescribeRaising(Wrap<Event>& w) {
  w.Method("Invoke", kMember<&Event::Invoke>);
  w.Method("GetPersistentListenerCount", kMember<&Event::GetPersistentListenerCount>);
  w.Method("GetPersistentTarget", kMember<&Event::GetPersistentTarget>);
  w.Method("GetPersistentMethodName", kMember<&Event::GetPersistentMethodName>);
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
