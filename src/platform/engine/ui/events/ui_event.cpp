/*
 * Calls listeners by method name through reflection, for events authored as data. Each entry pairs
 * a target with a method name, and the event passes the same boxed arguments to every entry in
 * turn. An entry without a target is skipped, while a name that fits no method throws and so ends
 * the round.
 */
#include "platform/engine/ui/events/ui_event.h"

#include "base/members.h"

namespace kr {

void PersistentListener::Reflect(MemberTable& members) {
  members.Field<&PersistentListener::target>("target");
  members.Field<&PersistentListener::method>("method");
}

void PersistentListener::Call(std::span<Ref<Object>> arguments) const {
  const Ref<EngineObject> receiver = target;
  if (!receiver) return;
  for (const MethodInfo::Arguments offered : {arguments, {}}) {
    if (const MethodInfo* found = receiver->GetType().members().FindMethodFor(method, offered)) {
      found->Invoke(receiver.get(), offered);
      return;
    }
  }
  throw MissingMethodException(receiver->GetType().name() + " has no listener " + method.text());
}

void UIEventBase::Reflect(MemberTable& members) {
  members.Field<&UIEventBase::persistent_>("persistentListeners");
}

void UIEventBase::AddPersistentListener(const Ref<EngineObject>& target, const String& method) {
  const auto listener = New<PersistentListener>();
  listener->target = target;
  listener->method = method;
  persistent_->Add(listener);
}

// Reads `persistent_` without a null test: `UIEvent::Invoke` comes here only after counting at
// least one listener.
void UIEventBase::CallPersistentListeners(std::vector<Ref<Object>> arguments) const {
  for (const Ref<PersistentListener>& listener : persistent_->ToArray()) {
    if (listener) listener->Call(arguments);
  }
}

}  // namespace kr
