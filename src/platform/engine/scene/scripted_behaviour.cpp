#include "platform/engine/scene/scripted_behaviour.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/scene/frame_lists.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr {

Ref<RoutineHandle> ScriptedBehaviour::StartRoutine(Routine routine) {
  if (isBeingDestroyed() || !sceneObject().activeInHierarchy()) {
    Log::Error("A routine cannot start on the inactive object '{}'.", name());
    return nullptr;
  }
  std::erase_if(routines_, [](const Ref<RoutineHandle>& each) { return each->isDone(); });
  const Ref<RoutineHandle> handle = New<RoutineHandle>(std::move(routine), this);
  routines_.push_back(handle);
  handle->Begin();
  return handle;
}

void ScriptedBehaviour::StopRoutine(const Ref<RoutineHandle>& routine) {
  if (routine) routine->Stop();
}

void ScriptedBehaviour::StopAllRoutines() {
  for (const Ref<RoutineHandle>& routine : std::exchange(routines_, {})) routine->Stop();
}

void ScriptedBehaviour::CallLater(std::string_view method, float delay) {
  CallRepeatedly(method, delay, 0);
}

void ScriptedBehaviour::CallRepeatedly(std::string_view method, float delay, float interval) {
  RequireAlive();
  std::erase_if(calls_, [](const PendingCall& call) { return call.routine->isDone(); });
  const auto handle = New<RoutineHandle>(CallAfter(std::string(method), delay, interval), this);
  calls_.push_back({std::string(method), handle});
  handle->Begin();
}

bool ScriptedBehaviour::HasPendingCall(std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const PendingCall& call) {
    return call.method == method && !call.routine->isDone();
  });
}

bool ScriptedBehaviour::HasPendingCall() const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [](const PendingCall& call) { return !call.routine->isDone(); });
}

void ScriptedBehaviour::CancelCall(std::string_view method) {
  for (const PendingCall& call : calls_) {
    if (call.method == method) call.routine->Stop();
  }
}

void ScriptedBehaviour::CancelAllCalls() {
  for (const PendingCall& call : std::exchange(calls_, {})) call.routine->Stop();
}

void ScriptedBehaviour::DropReferences() {
  StopAllRoutines();
  CancelAllCalls();
  Super::DropReferences();
}

void ScriptedBehaviour::OnRunningChanged() {
  if (isActiveAndEnabled()) FrameLists::Get().Add(*this);
}

Routine ScriptedBehaviour::CallAfter(std::string method, float delay, float interval) {
  co_await Wait::Seconds(delay);
  const MethodInfo* target = GetType().members().FindMethodFor(method, {});
  if (!target) throw MissingMethodException(GetType().name() + " has no method " + method);
  while (true) {
    Guarded([&] { target->Invoke(this, {}); });
    if (!(interval > 0)) break;
    co_await Wait::Seconds(interval);
  }
}

}  // namespace kr
