#pragma once

#include "framework/core/tasks/pooled_task.h"

namespace kr {

/// A task that completes in the first late-update step at least `frames` frames after it began.
class PooledCallLaterKRTask final : public PooledTask<PooledCallLaterKRTask> {
 public:
  static Ref<PooledCallLaterKRTask> Allocate(int frames);

  PooledCallLaterKRTask() : PooledTask("PooledCallLaterKRTask ") {}

  int frames = 0;

 private:
  void DoAction() override;
  void DoAbort() override;
  void OnDue(const Ref<Object>& param);

  int updator_ = 0;
};

}  // namespace kr
