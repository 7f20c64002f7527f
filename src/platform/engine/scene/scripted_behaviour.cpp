/*
 * Starts and stops a behaviour's routines and its delayed method calls, both of which run as
 * `RoutineHandle`s owned by the behaviour. Routines are listed in `routines_`, those started by
 * name also in `named_`, and delayed calls in `calls_`, so stopping routines leaves the calls
 * pending and the other way round. Finished handles stay listed until a later start or stop clears
 * them out, so lookups test `isDone`.
 */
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
  // Listed before `Begin`, which already runs the first step: a routine that calls
  // `StopAllRoutines` there must find itself in the list. The returned handle may be done already.
  routines_.push_back(handle);
  handle->Begin();
  return handle;
}

Ref<RoutineHandle> ScriptedBehaviour::StartRoutine(std::string_view method) {
  return StartNamed(method, {});
}

Ref<RoutineHandle> ScriptedBehaviour::StartRoutine(std::string_view method,
                                                   const Ref<Object>& argument) {
  Ref<Object> arguments[] = {argument};
  return StartNamed(method, arguments);
}

Ref<RoutineHandle> ScriptedBehaviour::StartNamed(std::string_view method,
                                                 MethodInfo::Arguments arguments) {
  RequireAlive();
  const MethodInfo* target = GetType().members().FindMethodFor(method, arguments);
  if (!target) {
    Log::Error("{} has no routine method '{}' that takes these arguments.", GetType().name(),
               method);
    return nullptr;
  }
  // Invoking the method only creates the suspended coroutine, wrapped in a `PendingRoutine`; its
  // body starts to run in `StartRoutine`.
  const Ref<Object> result = target->Invoke(this, arguments);
  const auto pending = Cast<PendingRoutine>(result);
  if (!pending) {
    Log::Error("The method '{}' of {} gives no routine to start.", method, GetType().name());
    return nullptr;
  }
  Ref<RoutineHandle> handle = StartRoutine(std::move(*pending).Take());
  std::erase_if(named_, [](const NamedRoutine& each) { return each.routine->isDone(); });
  // The handle is null if the object is inactive, and done if the routine ended without waiting.
  if (handle && !handle->isDone()) named_.push_back({std::string(method), handle});
  return handle;
}

void ScriptedBehaviour::StopRoutine(const Ref<RoutineHandle>& routine) {
  if (routine) routine->Stop();
}

void ScriptedBehaviour::StopRoutine(std::string_view method) {
  // A stopped routine may drop the last other reference to this behaviour, and its locals may
  // start routines of their own: walk a copy.
  const Ref<Object> keepAlive = this;
  for (const NamedRoutine& each : std::vector(named_)) {
    if (each.method == method) each.routine->Stop();
  }
  std::erase_if(named_, [](const NamedRoutine& each) { return each.routine->isDone(); });
}

void ScriptedBehaviour::StopAllRoutines() {
  named_.clear();
  // The list is taken out first, since locals destroyed by `Stop` may start new routines. Those
  // enter the new list and keep running.
  for (const Ref<RoutineHandle>& routine : std::exchange(routines_, {})) routine->Stop();
}

void ScriptedBehaviour::CallLater(std::string_view method, float delay) {
  // An interval of 0 makes `CallAfter` end after one call.
  CallRepeatedly(method, delay, 0);
}

// Unlike `StartRoutine`, this does not ask for an active object. `Begin` only runs up to the first
// wait, so even a delay of 0 calls the method in a later frame.
void ScriptedBehaviour::CallRepeatedly(std::string_view method, float delay, float interval) {
  RequireAlive();
  std::erase_if(calls_, [](const NamedRoutine& call) { return call.routine->isDone(); });
  const auto handle = New<RoutineHandle>(CallAfter(std::string(method), delay, interval), this);
  calls_.push_back({std::string(method), handle});
  handle->Begin();
}

bool ScriptedBehaviour::HasPendingCall(std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const NamedRoutine& call) {
    return call.method == method && !call.routine->isDone();
  });
}

bool ScriptedBehaviour::HasPendingCall() const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [](const NamedRoutine& call) { return !call.routine->isDone(); });
}

void ScriptedBehaviour::CancelCall(std::string_view method) {
  for (const NamedRoutine& call : calls_) {
    // A repeating call that cancels itself from within its method ends at its next wait.
    if (call.method == method) call.routine->Stop();
  }
}

void ScriptedBehaviour::CancelAllCalls() {
  for (const NamedRoutine& call : std::exchange(calls_, {})) call.routine->Stop();
}

void ScriptedBehaviour::DropReferences() {
  // Behaviour and unfinished handles refer to each other; stopping them breaks that cycle.
  StopAllRoutines();
  CancelAllCalls();
  Super::DropReferences();
}

void ScriptedBehaviour::OnRunningChanged() {
  if (isActiveAndEnabled()) FrameLists::Get().Add(*this);
}

// Takes the name by value because it is read after the first wait. Each wait counts from the
// moment it is made, so a delay of 2 and an interval of 0.5 call at 2, 2.5 and 3 seconds at the
// earliest, and late frames push back the calls after them.
Routine ScriptedBehaviour::CallAfter(std::string method, float delay, float interval) {
  co_await Wait::Seconds(delay);
  const MethodInfo* target = GetType().members().FindMethodFor(method, {});
  // The lookup comes after the delay, so a wrong name is not reported to the caller: the exception
  // ends this routine and is logged.
  if (!target) throw MissingMethodException(GetType().name() + " has no method " + method);
  while (true) {
    Guarded([&] { target->Invoke(this, {}); });
    // Written so that a NaN interval also ends the loop.
    if (!(interval > 0)) break;
    co_await Wait::Seconds(interval);
  }
}

}  // namespace kr
