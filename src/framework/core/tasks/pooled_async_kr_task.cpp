/*
 * Wraps a work item in a task: DoAction generates the work and either handles it at once, if it is
 * already complete, or waits for its callback. OnWorkComplete then reads the error, hands over the
 * result and ends the run. task_ holds the work being waited for and decides which completion
 * counts.
 */
#include "framework/core/tasks/pooled_async_kr_task.h"

namespace kr {

Ref<PooledAsyncKRTask> PooledAsyncKRTask::Allocate(Ref<Object> context, Ref<Object> context2,
                                                   Generator generateAsyncWork,
                                                   ErrorReader getAsyncWorkError,
                                                   ResultReader processAsyncWorkResult) {
  Ref<PooledAsyncKRTask> task = TakeFromPool();
  task->context = std::move(context);
  task->context2 = std::move(context2);
  task->generateAsyncWork = std::move(generateAsyncWork);
  task->getAsyncWorkError = std::move(getAsyncWorkError);
  task->processAsyncWorkResult = std::move(processAsyncWorkResult);
  return task;
}

void PooledAsyncKRTask::DoAction() {
  const Ref<IAsyncBase> work = generateAsyncWork ? generateAsyncWork(*this) : nullptr;
  task_ = work;
  if (!work) {
    ApplyError("Generate asyncTask failed",
               static_cast<int>(ResourceError::AsyncTaskGenerateError));
  } else if (work->isCompleted()) {
    OnWorkComplete(work);
  } else {
    work->AddCompleteCallback(completionStep());
  }
}

IAsyncBase::Callback PooledAsyncKRTask::completionStep() {
  // Built from the same method and object for adding and for removing, so that DoAbort names the
  // callback that DoAction added.
  return IAsyncBase::Callback::Bind<&PooledAsyncKRTask::OnWorkComplete>(this);
}

void PooledAsyncKRTask::OnWorkComplete(const Ref<IAsyncBase>& work) {
  // Skips work that an abort or a newer run has replaced. The caller must not pass task_ itself,
  // because the next line would null the reference still in use below.
  if (work != task_) return;
  task_ = nullptr;

  const auto error = getAsyncWorkError ? getAsyncWorkError(*this, *work) : ResourceError::None;
  if (error != ResourceError::None) {
    ApplyError("Get async work error", static_cast<int>(error));
    return;
  }
  if (processAsyncWorkResult) processAsyncWorkResult(*this, *work);
  ApplyComplete();
}

void PooledAsyncKRTask::DoAbort() {
  if (const Ref<IAsyncBase> work = std::move(task_)) work->RemoveCompleteCallback(completionStep());
}

void PooledAsyncKRTask::DoDispose() {
  // Aborts first, then lets go of the contexts and functions, which the pooled object would
  // otherwise hold until its next use.
  KRTask::DoDispose();
  context = context2 = nullptr;
  generateAsyncWork = nullptr;
  getAsyncWorkError = nullptr;
  processAsyncWorkResult = nullptr;
}

String PooledAsyncKRTask::ToStringAddon() const {
  return ValueText(context);
}

}  // namespace kr
