#pragma once

#include "base/service.h"
#include "framework/core/containers/object_pool2.h"
#include "framework/core/tasks/kr_task.h"

namespace kr {

/// A task that comes from a pool of its own class and goes back there when it is disposed, after
/// which its user must not touch it.
template <class Derived>
class PooledTask : public KRTask {
 public:
  void Dispose() override {
    if (inPool_) return;
    Ref<Derived> self(static_cast<Derived*>(this));
    KRTask::Dispose();
    inPool_ = true;
    if (Pool* pool = ExistingService<Pool>()) pool->Recycle(std::move(self));
  }

 protected:
  explicit PooledTask(String text) : KRTask(std::move(text), /*useTimeout=*/false) {}

  static Ref<Derived> TakeFromPool() {
    Ref<Derived> task = Service<Pool>().Allocate();
    task->inPool_ = false;
    return task;
  }

 private:
  struct Pool : ObjectPool2<Derived> {
    Pool() : ObjectPool2<Derived>(0, New<Derived>, /*invokeDispose=*/false) {}
  };

  bool inPool_ = false;
};

}  // namespace kr
