/*
 * Completes a task after a number of frames through a single scheduler callback, which an abort
 * removes.
 */
#include "framework/core/tasks/pooled_call_later_kr_task.h"

#include "framework/core/scheduler/global_scheduler.h"

namespace kr {

Ref<PooledCallLaterKRTask> PooledCallLaterKRTask::Allocate(int frames) {
  Ref<PooledCallLaterKRTask> task = TakeFromPool();
  task->frames = frames;
  return task;
}

void PooledCallLaterKRTask::DoAction() {
  updator_ = GlobalScheduler::CallOnceFrame(
      frames, UpdateHandler::Bind<&PooledCallLaterKRTask::OnDue>(this));
}

void PooledCallLaterKRTask::DoAbort() {
  GlobalScheduler::RemoveLimitUpdator(updator_);
}

void PooledCallLaterKRTask::OnDue(const Ref<Object>& /*param*/) {
  // Reset before completing, since a listener may begin the task again and store a new updator
  // here.
  updator_ = -1;
  ApplyComplete();
}

}  // namespace kr
