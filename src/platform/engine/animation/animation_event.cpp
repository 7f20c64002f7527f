#include "platform/engine/animation/animation_event.h"

#include "base/members.h"
#include "platform/engine/services/log.h"

namespace kr {

void AnimationEvent::Reflect(MemberTable& members) {
  members.Field<&AnimationEvent::time>("time");
  members.Field<&AnimationEvent::methodName>("methodName");
  members.Field<&AnimationEvent::stringParameter>("stringParameter");
  members.Field<&AnimationEvent::floatParameter>("floatParameter");
  members.Field<&AnimationEvent::intParameter>("intParameter");
  members.Field<&AnimationEvent::objectParameter>("objectParameter");
}

AnimatorStateInfo AnimationEvent::animatorStateInfo() const {
  if (!firing_.byAnimator) throw InvalidOperationException("No animator sent this event.");
  return firing_.stateInfo;
}

AnimatorClipInfo AnimationEvent::animatorClipInfo() const {
  if (!firing_.byAnimator) throw InvalidOperationException("No animator sent this event.");
  return firing_.clipInfo;
}

Ref<AnimationEvent> AnimationEvent::Unsent() const {
  const auto copy = New<AnimationEvent>();
  copy->time = time;
  copy->methodName = methodName;
  copy->stringParameter = stringParameter;
  copy->floatParameter = floatParameter;
  copy->intParameter = intParameter;
  copy->objectParameter = objectParameter;
  return copy;
}

void AnimationEvent::Send(const GameObject& object, const EventFiring& by) const {
  const String method = methodName;
  const Ref<AnimationEvent> sent = Unsent();
  sent->firing_ = by;
  std::vector<std::vector<Ref<Object>>> offers = {
      {BoxValue(stringParameter)}, {BoxValue(floatParameter)}, {BoxValue(intParameter)}};
  if (objectParameter) offers.push_back({objectParameter});
  offers.push_back({sent});
  offers.emplace_back();
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    for (std::vector<Ref<Object>>& arguments : offers) {
      const MethodInfo* receiver = component->GetType().members().FindMethodFor(method, arguments);
      if (!receiver) continue;
      if (component) Guarded([&] { receiver->Invoke(component.get(), arguments); });
      break;
    }
  }
}

}  // namespace kr
