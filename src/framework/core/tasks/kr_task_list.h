#pragma once

#include <unordered_map>
#include <vector>

#include "framework/core/tasks/kr_task.h"

namespace kr {

/// A task made of sub-tasks, run one after another or all at once. It takes over their listeners.
/// A list that is not itself a sub-task takes each next step a frame after a sub-task has ended.
class KRTaskList : public KRTask {
 public:
  KRTaskList(String text, bool useTimeout, bool errorWhenAnyFailed);

  void Add(const Ref<KRTask>& task);
  void Remove(const Ref<KRTask>& task);
  /// Detaches every sub-task, without disposing it.
  void Clear();

  bool empty() const { return tasks_.empty(); }
  std::vector<Ref<KRTask>> GetSubTasks() const { return tasks_; }

  /// Whether the sub-tasks run all at once.
  bool asyncMode() const { return asyncMode_; }
  void setAsyncMode(bool asyncMode) { asyncMode_ = asyncMode; }

  /// Seconds after which a failed sub-task is begun again, without limit; 0 or less for never.
  float retryTime() const { return retryTime_; }
  void setRetryTime(float seconds) { retryTime_ = seconds; }

  /// The sub-task that the listener call in progress is about.
  const Ref<KRTask>& currentTask() const { return currentTask_; }
  float GetCurrentProgress() const;

  /// Called at the end of the list, with the sub-task that ended last (null in an empty list).
  std::function<void(KRTaskList& list, KRTask* subTask)> onSubTaskCompleted;
  /// Its first argument is the list.
  ErrorListener onSubTaskError;

 protected:
  void DoAction() override;
  void DoAbort() override;
  void DoDispose() override;

  virtual void DoSubTaskBegin(KRTask& /*task*/) {}
  virtual void DoSubTaskComplete(KRTask* /*task*/) {}
  virtual void DoSubTaskProgress(KRTask& /*task*/) {}

 private:
  static void Detach(KRTask& task);

  bool allEnded() const { return errorCount_ + taskIndex_ >= tasks_.size(); }

  void BeginSubTask(KRTask& task);
  void BeginAll();
  void BeginNext(KRTask* last);
  void EndList(KRTask* last);
  void Fail();
  void ReportProgress(KRTask& task);

  void OnSubTaskProgress(KRTask& task);
  void OnSubTaskCompleted(KRTask& task);
  void OnSubTaskError(KRTask& task, const String& errorDesc, int errorCode);
  void ContinueAfter(KRTask& task);
  void ScheduleRetry(KRTask& task);
  void SetPendingStep(KRTask& task, int updator);
  void CancelPendingSteps();

  std::vector<Ref<KRTask>> tasks_;
  // The updator of the deferred step or the retry that follows each sub-task.
  std::unordered_map<const KRTask*, int> pendingSteps_;
  WeakRef<KRTaskList> host_;
  Ref<KRTask> currentTask_;
  size_t taskIndex_ = 0;
  size_t errorCount_ = 0;
  float retryTime_ = 0;
  bool asyncMode_ = false;
  bool errorWhenAnyFailed_;
};

}  // namespace kr
