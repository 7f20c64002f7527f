/*
 * Declares a pooled task whose behaviour comes from three functions instead of a subclass: one
 * starts the work, one reads its error and one takes its result.
 */
#pragma once

#include "framework/core/tasks/async_base.h"
#include "framework/core/tasks/pooled_task.h"
#include "framework/core/tasks/resource_error.h"

namespace kr {

/// A task that starts one work item and ends with it.
class PooledAsyncKRTask final : public PooledTask<PooledAsyncKRTask> {
 public:
  using Generator = std::function<Ref<IAsyncBase>(PooledAsyncKRTask& task)>;
  using ErrorReader = std::function<ResourceError(PooledAsyncKRTask& task, IAsyncBase& work)>;
  using ResultReader = std::function<void(PooledAsyncKRTask& task, IAsyncBase& work)>;

  // Only the generator is needed: without an error reader finished work counts as a success, and
  // without a result reader the task just completes.
  static Ref<PooledAsyncKRTask> Allocate(Ref<Object> context, Ref<Object> context2,
                                         Generator generateAsyncWork,
                                         ErrorReader getAsyncWorkError = nullptr,
                                         ResultReader processAsyncWorkResult = nullptr);

  PooledAsyncKRTask() : PooledTask("PooledAsyncKRTask ") {}

  // Held until the task is disposed, for the functions to read from the task they are given.
  Ref<Object> context;
  Ref<Object> context2;
  Generator generateAsyncWork;
  ErrorReader getAsyncWorkError;
  ResultReader processAsyncWorkResult;

 private:
  void DoAction() override;
  void DoAbort() override;
  void DoDispose() override;
  String ToStringAddon() const override;

  IAsyncBase::Callback completionStep();
  void OnWorkComplete(const Ref<IAsyncBase>& work);

  // Null when no work is awaited.
  Ref<IAsyncBase> task_;
};

}  // namespace kr
