#pragma once

#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/tasks/async_base.h"

namespace kr {

/// The completion of a handle around an engine operation. A result that a caller forces out of it
/// completes the handle at once, but its listeners hear of that a frame later, outside that call.
template <std::derived_from<IAsyncBase> WorkItem>
class AsyncHandle : public Object, public WorkItem {
 public:
  bool isCompleted() const final { return !operation_; }
  void AddCompleteCallback(const IAsyncBase::Callback& callback) final { listeners_ += callback; }
  void RemoveCompleteCallback(const IAsyncBase::Callback& callback) final {
    listeners_ -= callback;
  }

  /// Tells the listeners now what they would have heard in the next frame.
  void FlushDeferredEvent() {
    if (delayDispatchHandler_ > 0) Dispatch();
  }

 protected:
  /// Takes the result of `operation`, finishing it if need be.
  virtual void TakeResult(AsyncOperation& operation) = 0;

  /// Two ways to learn of the operation's end: the scheduler's step, or its own event.
  void Poll(Ref<AsyncOperation> operation) {
    if (!BeginWaiting(std::move(operation))) return;
    loopQueryHandler_ = GlobalScheduler::AddFrameLimitUpdator(
        1, UpdateHandler::Bind<&AsyncHandle::CheckOperation>(this));
  }
  void Listen(Ref<AsyncOperation> operation) {
    if (BeginWaiting(std::move(operation))) operation_->AddCompleted(operationListener());
  }

  void Force() {
    if (!operation_) return;
    TakeResult(*StopWaiting());
    delayDispatchHandler_ =
        GlobalScheduler::CallOnceFrame(1, [self = Ref(this)](const auto&) { self->Dispatch(); });
  }

  /// Gives up on the operation and on the listeners.
  void Abandon() {
    if (operation_) StopWaiting();
    listeners_ = nullptr;
    GlobalScheduler::RemoveLimitUpdator(delayDispatchHandler_);
  }

 private:
  AsyncOperation::Listener operationListener() {
    return AsyncOperation::Listener::Bind<&AsyncHandle::CheckOperation>(this);
  }

  bool BeginWaiting(Ref<AsyncOperation> operation) {
    if (operation->isDone()) {
      TakeResult(*operation);
      return false;
    }
    operation_ = std::move(operation);
    return true;
  }

  Ref<AsyncOperation> StopWaiting() {
    GlobalScheduler::RemoveLimitUpdator(loopQueryHandler_);
    operation_->RemoveCompleted(operationListener());
    return std::move(operation_);
  }

  void CheckOperation(const Ref<Object>& /*param*/) {
    if (!operation_ || !operation_->isDone()) return;
    TakeResult(*StopWaiting());
    Dispatch();
  }

  void Dispatch() {
    GlobalScheduler::RemoveLimitUpdator(delayDispatchHandler_);
    std::exchange(listeners_, nullptr).Raise(static_cast<IAsyncBase*>(this));
  }

  Ref<AsyncOperation> operation_;
  IAsyncBase::Callback listeners_;
  int loopQueryHandler_ = 0;
  int delayDispatchHandler_ = 0;
};

}  // namespace kr
