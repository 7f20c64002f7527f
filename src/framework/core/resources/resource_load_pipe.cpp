/*
 * Turns an item's asset handle into a task that is already running, whether or not the handle is
 * done.
 */
#include "framework/core/resources/resource_load_pipe.h"

#include "framework/core/resources/abstract_load_item.h"
#include "framework/core/resources/uasset_load_handle.h"
#include "framework/core/tasks/pooled_async_kr_task.h"
#include "framework/core/tasks/pooled_call_later_kr_task.h"

namespace kr {

Ref<KRTask> WaitForAsset(AbstractLoadItem& item) {
  Ref<KRTask> task;
  if (item.assetHandle->isCompleted()) {
    task = PooledCallLaterKRTask::Allocate(1);
  } else {
    task = PooledAsyncKRTask::Allocate(&item, nullptr, [&item](auto&) { return item.assetHandle; });
  }
  // `Flow` waits only for a task that is working, and disposes of any other.
  task->Begin();
  return task;
}

}  // namespace kr
