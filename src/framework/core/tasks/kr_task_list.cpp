/*
 * Drives sub-tasks by taking over their listeners: each one that ends comes back through
 * OnSubTaskCompleted or OnSubTaskError, which count it and lead to the next step or to the end of
 * the list. Steps and retries wait in the scheduler, with their updators kept in pendingSteps_ so
 * that an abort can cancel them. As a listener may abort or restart the list at any point, the
 * handlers note executeCount before they call out and stop if the run has changed.
 */
#include "framework/core/tasks/kr_task_list.h"

#include <algorithm>

#include "framework/core/scheduler/global_scheduler.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

/// A listener for a sub-task, which must not keep its list alive.
template <class... Parameters>
auto ForwardTo(KRTaskList* list, void (KRTaskList::*handler)(Parameters...)) {
  return [weakList = WeakRef<KRTaskList>(list), handler](Parameters... arguments) {
    // The lock holds the list for the length of the call, as the handler runs listeners that may
    // drop it. Once the list is gone the call does nothing.
    if (const Ref<KRTaskList> alive = weakList.Lock()) (alive.get()->*handler)(arguments...);
  };
}

}  // namespace

KRTaskList::KRTaskList(String text, bool useTimeout, bool errorWhenAnyFailed)
    : KRTask(std::move(text), useTimeout), errorWhenAnyFailed_(errorWhenAnyFailed) {}

void KRTaskList::Add(const Ref<KRTask>& task) {
  if (!task) return;
  if (auto* list = dynamic_cast<KRTaskList*>(task.get())) list->host_ = this;
  tasks_.push_back(task);
}

void KRTaskList::Remove(const Ref<KRTask>& task) {
  if (!task) return;
  // A task that is not ours may be another list's, whose listeners it must keep.
  const auto found = std::find(tasks_.begin(), tasks_.end(), task);
  if (found == tasks_.end()) return;
  Detach(*task);
  tasks_.erase(found);
}

void KRTaskList::Clear() {
  for (const Ref<KRTask>& task : std::exchange(tasks_, {})) Detach(*task);
  taskIndex_ = errorCount_ = 0;
}

void KRTaskList::Detach(KRTask& task) {
  // A nested list is emptied too, all the way down, so it has no sub-tasks left if it is begun
  // again later.
  if (auto* list = dynamic_cast<KRTaskList*>(&task)) {
    list->host_ = nullptr;
    list->Clear();
  }
  task.ClearListeners();
}

float KRTaskList::GetCurrentProgress() const {
  constexpr double kAsGoodAsDone = 0.99;
  if (!isWorking() || empty()) return 0;
  const float share = 1.0f / static_cast<float>(tasks_.size());
  float sum = 0;
  // With four sub-tasks, two completed, one at 0.5 and one at 0, this gives 0.25 + 0.25 + 0.125 =
  // 0.625.
  for (const Ref<KRTask>& task : tasks_) sum += task->progress() * share;
  return sum >= kAsGoodAsDone ? 1 : sum;
}

void KRTaskList::DoAction() {
  taskIndex_ = errorCount_ = 0;
  if (asyncMode_ && !empty()) {
    BeginAll();
  } else {
    BeginNext(nullptr);
  }
}

void KRTaskList::DoAbort() {
  CancelPendingSteps();
  for (const Ref<KRTask>& task : GetSubTasks()) {
    if (task->isWorking()) task->Abort();
  }
  taskIndex_ = errorCount_ = 0;
}

void KRTaskList::DoDispose() {
  // Must come before Clear: the abort in it finds the running sub-tasks through tasks_.
  KRTask::DoDispose();
  onSubTaskCompleted = nullptr;
  Clear();
}

void KRTaskList::BeginSubTask(KRTask& task) {
  task.onBegin = ForwardTo(this, &KRTaskList::DoSubTaskBegin);
  task.onProgress = ForwardTo(this, &KRTaskList::OnSubTaskProgress);
  task.onCompleted = ForwardTo(this, &KRTaskList::OnSubTaskCompleted);
  task.onError = ForwardTo(this, &KRTaskList::OnSubTaskError);
  task.Begin();
}

void KRTaskList::BeginAll() {
  const int run = executeCount();
  // Walks a copy, since a sub-task's listeners may add to or remove from tasks_ during the loop.
  for (const Ref<KRTask>& task : GetSubTasks()) {
    if (!IsStillRunning(run)) return;
    BeginSubTask(*task);
  }
}

void KRTaskList::BeginNext(KRTask* last) {
  // An empty list gets here with 0 >= 0 and ends at once, in either mode.
  if (allEnded()) {
    EndList(last);
  } else if (!asyncMode_) {
    const Ref<KRTask> task = tasks_[taskIndex_];
    BeginSubTask(*task);
    ReportProgress(*task);
  }
}

void KRTaskList::EndList(KRTask* last) {
  const int run = executeCount();
  // In async mode, three sub-tasks that end in the same frame leave three steps waiting, and the
  // first to run already finds 3 >= 3. The others are cancelled here so that the list does not end
  // again.
  CancelPendingSteps();
  currentTask_ = last;
  if (const auto listener = onSubTaskCompleted) Guarded([&] { listener(*this, last); });
  DoSubTaskComplete(last);
  currentTask_ = nullptr;

  if (!IsStillRunning(run)) return;
  if (errorCount_ > 0) {
    Fail();
  } else {
    ApplyComplete();
  }
}

void KRTaskList::Fail() {
  ApplyError("Task list failed", static_cast<int>(KRTaskError::ListFailed));
}

void KRTaskList::ReportProgress(KRTask& task) {
  currentTask_ = &task;
  Notify(onProgress);
  currentTask_ = nullptr;
}

void KRTaskList::OnSubTaskProgress(KRTask& task) {
  Notify(onProgress);
  DoSubTaskProgress(task);
}

void KRTaskList::OnSubTaskCompleted(KRTask& task) {
  const int run = executeCount();
  ReportProgress(task);
  if (!IsStillRunning(run)) return;
  ++taskIndex_;
  ContinueAfter(task);
}

void KRTaskList::OnSubTaskError(KRTask& task, const String& errorDesc, int errorCode) {
  const int run = executeCount();
  Notify(onSubTaskError, errorDesc, errorCode);
  if (!IsStillRunning(run)) return;
  // A sub-task that timed out has reported an error but is still working; without this it could
  // complete later and be counted.
  task.Abort();

  if (retryTime_ > 0) {
    ScheduleRetry(task);
  } else if (!asyncMode_) {
    Fail();
  } else if (errorWhenAnyFailed_) {
    // DoAbort rather than Abort: it stops the other sub-tasks but leaves this list working, which
    // ApplyError needs in order to report the failure.
    DoAbort();
    Fail();
  } else {
    ++errorCount_;
    if (allEnded()) ContinueAfter(task);
  }
}

void KRTaskList::ContinueAfter(KRTask& task) {
  // A nested list ends within the same call, so that each level of nesting does not add a frame of
  // its own.
  if (host_.object() && allEnded()) {
    EndList(&task);
    return;
  }
  const auto step = [self = Ref(this), last = Ref(&task)](const auto&) {
    Guarded([&] { self->BeginNext(last.get()); });
  };
  SetPendingStep(task, GlobalScheduler::CallOnceFrame(1, step));
}

void KRTaskList::ScheduleRetry(KRTask& task) {
  const auto retry = [failed = Ref(&task)](const auto&) { failed->Begin(); };
  SetPendingStep(task, GlobalScheduler::CallOnce(retryTime_, retry));
}

void KRTaskList::SetPendingStep(KRTask& task, int updator) {
  int replaced = std::exchange(pendingSteps_[&task], updator);
  GlobalScheduler::RemoveLimitUpdator(replaced);
}

void KRTaskList::CancelPendingSteps() {
  for (auto& [task, updator] : std::exchange(pendingSteps_, {})) {
    GlobalScheduler::RemoveLimitUpdator(updator);
  }
}

}  // namespace kr
