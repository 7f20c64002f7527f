/*
 * Registers the trigger's entries and their two fields as members, and hands each event to the
 * entries that ask for its kind.
 */
#include "platform/engine/ui/events/event_trigger.h"

#include "base/members.h"

namespace kr {

void EventTrigger::Reflect(MemberTable& members) {
  members.Field<&EventTrigger::entries>("entries");
}

void EventTrigger::Entry::Reflect(MemberTable& members) {
  members.Field<&Entry::kind>("kind");
  members.Field<&Entry::callback>("callback");
}

void EventTrigger::Raise(EventKind kind, const Ref<EventData>& event) {
  if (!entries) return;
  // Walks an array taken before the first callback runs, so a callback may add or remove entries
  // without upsetting the loop.
  for (const Ref<Entry>& entry : entries->ToArray()) {
    if (entry && entry->kind == kind) RaiseEvent(entry->callback, event);
  }
}

}  // namespace kr
