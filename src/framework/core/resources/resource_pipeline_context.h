#pragma once

#include <functional>

#include "framework/core/resources/resource_load_pipe.h"

namespace kr {

/// Runs a load item through a list of pipes, waiting for each task that one of them returns.
class ResourcePipelineContext final : public Object, public IResourcePipelineContext {
 public:
  /// Null where a request was removed.
  using Requests = std::vector<Ref<IResourcePipelineCallback>>;
  using CompleteCallback =
      std::function<void(ResourcePipelineContext& context, ResourceError error, Requests requests)>;

  /// True if the context now waits and will call back; false if the pipeline has already ended,
  /// with `error`. The pipes must outlive the run.
  bool FlowIn(Ref<AbstractLoadItem> item, const Type* type, const PipeList& pipes,
              CompleteCallback completeCallback);

  /// Drops a run in progress, whose requests never hear of it again.
  void Dispose();

  ResourceError error() const { return error_; }

  const Ref<AbstractLoadItem>& item() const override { return item_; }
  const Type* type() const override { return type_; }
  void Add(Ref<IResourcePipelineCallback> request) override;
  void Remove(const Ref<IResourcePipelineCallback>& request) override;
  bool canRewind() const override { return canRewind_; }
  void setCanRewind(bool canRewind) override { canRewind_ = canRewind; }

 private:
  bool Flow(size_t pipeIndex);
  void WaitForCurrentTask(size_t pipeIndex);
  void OnTaskComplete();
  void OnTaskError(int errorCode);
  void DisposeCurrentTask();
  void Complete();

  Ref<AbstractLoadItem> item_;
  const Type* type_ = nullptr;
  const PipeList* pipelines_ = nullptr;
  ResourceError error_ = ResourceError::None;
  bool canRewind_ = false;
  Ref<KRTask> currentTask_;
  size_t currentPipeIndex_ = 0;
  CompleteCallback completeCallback_;
  Requests requests_;
};

}  // namespace kr
