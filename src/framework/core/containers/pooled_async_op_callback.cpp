/*
 * Takes a callback object from a shared pool, fills it and subscribes it to an operation;
 * completion raises the handler with its context and puts the object back.
 */
#include "framework/core/containers/pooled_async_op_callback.h"

#include "base/service.h"
#include "framework/core/containers/object_pool2.h"

namespace kr {
namespace {

struct CallbackPool : ObjectPool2<PooledAsyncOpCallback> {
  CallbackPool() : ObjectPool2(0, New<PooledAsyncOpCallback>, /*invokeDispose=*/true) {}
};

}  // namespace

Ref<PooledAsyncOpCallback> PooledAsyncOpCallback::Combine(AsyncOperation& operation,
                                                          Callback callback, Ref<Object> context) {
  const Ref<PooledAsyncOpCallback> pooled = Service<CallbackPool>().Allocate();
  pooled->asyncCallback_ = std::move(callback);
  pooled->context_ = std::move(context);
  operation.AddCompleted(
      AsyncOperation::Listener::Bind<&PooledAsyncOpCallback::OnCompleted>(pooled.get()));
  return pooled;
}

void PooledAsyncOpCallback::OnCompleted(const Ref<AsyncOperation>& operation) {
  // Must come before recycling, which disposes this object and so clears both fields.
  asyncCallback_.Raise(operation, context_);
  Service<CallbackPool>().Recycle(this);
}

// Lets go of handler and context, so that an idle object keeps neither alive.
void PooledAsyncOpCallback::Dispose() {
  asyncCallback_ = nullptr;
  context_ = nullptr;
}

}  // namespace kr
