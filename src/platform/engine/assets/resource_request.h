#pragma once

#include <functional>

#include "platform/engine/scene/async_operation.h"

namespace kr {

class EngineObject;

/// The load of one asset, done at the start of a later frame, by priority and within a time budget.
class ResourceRequest : public Extends<ResourceRequest, AsyncOperation> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ResourceRequest", Module::Engine);
  using Loader = std::function<Ref<EngineObject>()>;

  /// What `load` throws is logged, and ends the request without an asset.
  static Ref<ResourceRequest> Start(Loader load);

  /// Null if there was nothing to load. Reading it early does the load at once.
  Ref<EngineObject> asset();

 private:
  Loader load_;
  Ref<EngineObject> asset_;
};

}  // namespace kr
