/*
 * Runs the pipes in a loop until one returns a working task, then stores its index and returns;
 * the end of that task resumes the loop at the next pipe. A run that never waits reports through
 * the false from `FlowIn` and through `error()`, without the callback. One that has waited ends in
 * `Complete`, which hands over the error and the requests.
 */
#include "framework/core/resources/resource_pipeline_context.h"

#include <algorithm>

#include "framework/core/resources/resource_pipeline_callback.h"
#include "framework/core/tasks/kr_task.h"

namespace kr {

bool ResourcePipelineContext::FlowIn(Ref<AbstractLoadItem> item, const Type* type,
                                     const PipeList& pipes, CompleteCallback completeCallback) {
  item_ = std::move(item);
  type_ = type;
  pipelines_ = &pipes;
  completeCallback_ = std::move(completeCallback);
  return Flow(0);
}

bool ResourcePipelineContext::Flow(size_t pipeIndex) {
  for (; pipeIndex < pipelines_->size(); ++pipeIndex) {
    error_ = ResourceError::None;
    canRewind_ = false;
    currentTask_ = (*pipelines_)[pipeIndex]->Handle(*this, error_);
    // An error outranks the task: a pipe that sets one has its task disposed of, and the later
    // pipes are skipped.
    if (error_ == ResourceError::None && currentTask_ && currentTask_->isWorking()) {
      WaitForCurrentTask(pipeIndex);
      return true;
    }
    DisposeCurrentTask();
    if (error_ != ResourceError::None) break;
  }
  return false;
}

void ResourcePipelineContext::WaitForCurrentTask(size_t pipeIndex) {
  currentPipeIndex_ = pipeIndex;
  const Ref<ResourcePipelineContext> self(this);
  currentTask_->onCompleted = [self](KRTask&) { self->OnTaskComplete(); };
  currentTask_->onError = [self](KRTask&, const String&, int code) { self->OnTaskError(code); };
}

void ResourcePipelineContext::OnTaskComplete() {
  DisposeCurrentTask();
  // After a wait at pipe 1 the run goes on at pipe 2. If that one waits too, completion is left to
  // its task.
  if (!Flow(currentPipeIndex_ + 1)) Complete();
}

void ResourcePipelineContext::OnTaskError(int errorCode) {
  error_ = static_cast<ResourceError>(errorCode);
  DisposeCurrentTask();
  Complete();
}

void ResourcePipelineContext::DisposeCurrentTask() {
  if (const Ref<KRTask> task = std::move(currentTask_)) task->Dispose();
}

// The callback gives the context back to its pool, so nothing may touch it afterwards.
void ResourcePipelineContext::Complete() {
  if (const CompleteCallback callback = std::exchange(completeCallback_, nullptr)) {
    callback(*this, error_, std::exchange(requests_, {}));
  }
}

void ResourcePipelineContext::Add(Ref<IResourcePipelineCallback> request) {
  requests_.push_back(std::move(request));
}

void ResourcePipelineContext::Remove(const Ref<IResourcePipelineCallback>& request) {
  const auto found = std::find(requests_.begin(), requests_.end(), request);
  // Only the first match is nulled, so a request that was added twice keeps its second entry.
  if (found != requests_.end()) *found = nullptr;
}

void ResourcePipelineContext::Dispose() {
  // With the callback gone, a `Complete` that still arrives does nothing.
  completeCallback_ = nullptr;
  item_ = nullptr;
  type_ = nullptr;
  currentPipeIndex_ = 0;
  canRewind_ = false;
  DisposeCurrentTask();
  std::exchange(requests_, {});
}

}  // namespace kr
