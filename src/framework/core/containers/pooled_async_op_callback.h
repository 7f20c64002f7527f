#pragma once

#include "platform/engine/scene/async_operation.h"

namespace kr {

/// Carries a context object to the handler of an engine operation.
class PooledAsyncOpCallback final : public Object {
 public:
  using Callback = Action<Ref<AsyncOperation>, Ref<Object>>;

  /// The result goes back to its pool once the callback has run; do not hold on to it.
  static Ref<PooledAsyncOpCallback> Combine(AsyncOperation& operation, Callback callback,
                                            Ref<Object> context);

  void Dispose();

 private:
  void OnCompleted(const Ref<AsyncOperation>& operation);

  Callback asyncCallback_;
  Ref<Object> context_;
};

}  // namespace kr
