/*
 * Steps coroutines over the frames. A routine that suspends leaves its wait in its promise, and
 * its handle resumes it once that wait is over, or discards it together with the owner when it
 * ends or is stopped.
 */
#include "platform/engine/scene/routine.h"

#include "platform/engine/scene/frame_lists.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"

namespace kr {

Wait::Wait(Moment moment) : moment_(moment), frame_(Time::frameCount()) {}

Wait Wait::Seconds(float seconds) {
  Wait wait = NextFrame();
  wait.time_ = Time::time() + seconds;
  return wait;
}

Wait Wait::RealSeconds(float seconds) {
  Wait wait = NextFrame();
  wait.realtime_ = Time::realtime() + seconds;
  return wait;
}

Wait Wait::For(Ref<Awaitable> awaited) {
  Wait wait = NextFrame();
  wait.awaited_ = std::move(awaited);
  return wait;
}

bool Wait::IsOverAt(Moment moment) const {
  if (moment != moment_) return false;
  if (moment != Moment::AfterUpdate) return true;
  if (awaited_) return awaited_->isDone();
  // The frame test makes even `Seconds(0)` wait for a later frame. The negated comparisons let a
  // NaN deadline count as passed, where `>=` would wait for ever.
  return Time::frameCount() != frame_ && !(Time::time() < time_) && !(Time::realtime() < realtime_);
}

void Routine::promise_type::unhandled_exception() {
  Log::CurrentException();
}

RoutineHandle::RoutineHandle(Routine routine, Ref<Object> owner)
    : routine_(std::move(routine)), owner_(std::move(owner)) {}

void RoutineHandle::Begin() {
  FrameLists::Get().Add(*this);
  Step();
}

void RoutineHandle::ResumeIfDue(Wait::Moment moment) {
  // Resuming a coroutine that is already running is undefined, hence the test of `stepping_`.
  if (!isDone() && !stepping_ && routine_.frame_.promise().wait.IsOverAt(moment)) Step();
}

void RoutineHandle::Stop() {
  MarkDone();
  // A running frame must not be destroyed. `Step` sees the done mark once the routine suspends,
  // and calls this again.
  if (!stepping_) Discard();
}

void RoutineHandle::Step() {
  // Discarding the owner may release the last other reference to this handle, which is still used
  // below.
  const Ref<RoutineHandle> keepAlive = this;
  stepping_ = true;
  routine_.frame_.resume();
  stepping_ = false;

  if (routine_.frame_.done() || isDone()) {
    Stop();
    // Waiters go on in the frame in which this routine ends. The list is taken out first, so
    // resumed routines cannot change it during the walk.
    for (const WeakRef<RoutineHandle>& weak : std::exchange(waiters_, {})) {
      if (const auto waiter = weak.Lock()) waiter->ResumeIfDue(Wait::Moment::AfterUpdate);
    }
  } else if (const auto awaited = Cast<RoutineHandle>(routine_.frame_.promise().wait.awaited_)) {
    awaited->waiters_.emplace_back(this);
  }
}

void RoutineHandle::Discard() {
  // The routine's locals go before its owner, to which they may refer.
  const Ref<Object> owner = std::move(owner_);
  // Must stay declared after `owner`: locals are destroyed in reverse order.
  const Routine finished = std::move(routine_);
}

}  // namespace kr
