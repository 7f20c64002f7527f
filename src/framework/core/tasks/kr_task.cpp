/*
 * Runs one piece of work as a small state machine: Begin arms the time-out, tells onBegin and
 * calls DoAction, and the subclass reports the end through ApplyComplete or ApplyError. Both do
 * nothing unless the task is working, so an end reported after an abort changes nothing. Listeners
 * may drop the last outside reference in the middle of a call, so the methods that run them hold
 * one of their own.
 */
#include "framework/core/tasks/kr_task.h"

#include <algorithm>

#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/services/log.h"

namespace kr {

KRTask::KRTask(String text, bool useTimeout) : text_(std::move(text)), useTimeout_(useTimeout) {}

void KRTask::Begin() {
  const Ref<KRTask> keepAlive(this);
  if (isWorking()) Abort();
  const int run = ++executeCount_;
  status_ = Status::Working;
  beginTimer_ = static_cast<float>(RealTimer::elapsedSeconds());
  if (useTimeout_) ArmTimeout();
  Notify(onBegin);
  // If onBegin restarted run 1, executeCount_ is now 2 and the inner Begin has already called
  // DoAction.
  if (IsStillRunning(run)) DoAction();
}

void KRTask::Abort() {
  const Ref<KRTask> keepAlive(this);
  GlobalScheduler::RemoveLimitUpdator(overTimerHandler_);
  status_ = Status::None;
  isOvertime_ = false;
  DoAbort();
}

void KRTask::Dispose() {
  const Ref<KRTask> keepAlive(this);
  DoDispose();
}

void KRTask::DoDispose() {
  Abort();
  ClearListeners();
}

void KRTask::ClearListeners() {
  onBegin = onProgress = onCompleted = nullptr;
  onError = nullptr;
}

void KRTask::ApplyComplete() {
  if (!isWorking()) return;
  const Ref<KRTask> keepAlive(this);
  // The status changes before the listeners run, so one that calls Begin starts a fresh run
  // instead of aborting this one.
  End(Status::Completed);
  DoComplete();
  Notify(onCompleted);
}

void KRTask::ApplyError(const String& errorDesc, int errorCode) {
  if (!isWorking()) return;
  const Ref<KRTask> keepAlive(this);
  End(Status::Error);
  Notify(onError, errorDesc, errorCode);
}

void KRTask::End(Status status) {
  GlobalScheduler::RemoveLimitUpdator(overTimerHandler_);
  status_ = status;
  endTimer_ = static_cast<float>(RealTimer::elapsedSeconds());
}

void KRTask::ArmTimeout() {
  const float delay = std::max(GetOverTimeSetting(), customOverTime());
  // A setting of 0 and a custom time of 30 give 30 seconds.
  if (!(delay > 0)) return;
  overTimerHandler_ =
      GlobalScheduler::CallOnce(delay, [self = Ref(this)](const auto&) { self->OnOverTime(); });
}

void KRTask::OnOverTime() {
  if (!isWorking()) return;
  Log::Info("Task超时 {}", RealTimer::elapsedSeconds() - beginTimer_);
  isOvertime_ = true;
  DoOverTime();
}

void KRTask::DoOverTime() {
  Notify(onError, "Timeout", static_cast<int>(KRTaskError::Timeout));
}

float KRTask::useTime() const {
  return endTimer_ <= 0 || beginTimer_ <= 0 ? -1 : endTimer_ - beginTimer_;
}

float KRTask::progress() const {
  return status_ == Status::Completed ? 1 : 0;
}

String KRTask::ToString() const {
  return (text_.isNull() ? String("Task") : text_) + ToStringAddon();
}

String KRTask::GetDebugInfo() const {
  return isOvertime_ ? "超时" : GetDebugStatusInfo();
}

// Taken by value, so that the copy being called survives when the listener clears or replaces the
// field it came from.
void KRTask::Notify(Listener listener) {
  if (listener) Guarded([&] { listener(*this); });
}

void KRTask::Notify(ErrorListener listener, const String& errorDesc, int errorCode) {
  if (listener) Guarded([&] { listener(*this, errorDesc, errorCode); });
}

}  // namespace kr
