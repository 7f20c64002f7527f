#pragma once

#include <memory>
#include <vector>

#include "base/type_of.h"
#include "framework/core/tasks/resource_error.h"

namespace kr {

class AbstractLoadItem;
class IResourcePipelineCallback;
class KRTask;

/// One load on its way through the pipes, shared by all requests for its key.
class IResourcePipelineContext : public Interface<IResourcePipelineContext> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Korvalith.IResourcePipelineContext", Module::Framework);

  virtual const Ref<AbstractLoadItem>& item() const = 0;
  /// Null for a synchronous load.
  virtual const Type* type() const = 0;

  virtual void Add(Ref<IResourcePipelineCallback> request) = 0;
  virtual void Remove(const Ref<IResourcePipelineCallback>& request) = 0;

  /// Whether a failure of the current step is worth another run from the first pipe.
  virtual bool canRewind() const = 0;
  virtual void setCanRewind(bool canRewind) = 0;
};

/// One step of a load. Pipes keep no state.
class IResourceLoadPipe {
 public:
  virtual ~IResourceLoadPipe() = default;

  /// Returns a begun task to wait for, or null when the step is over. `error` comes in as none.
  virtual Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError& error) const = 0;
};

using PipeList = std::vector<std::shared_ptr<const IResourceLoadPipe>>;

template <class... Pipes>
PipeList MakePipes() {
  return {std::make_shared<Pipes>()...};
}

/// The begun task with which an asynchronous load waits for the item's asset handle. It takes a
/// frame even if the asset is there, so that no request ends inside the call that made it.
Ref<KRTask> WaitForAsset(AbstractLoadItem& item);

}  // namespace kr
