#pragma once

#include "framework/core/resources/async_resource_request.h"
#include "framework/core/resources/resource_pipeline_callback.h"

namespace kr {

class AbstractLoadItem;
class IResourceFacadeImplement;
class IResourcePipelineContext;

/// The facade's answer to an asynchronous load. From the end of the load it holds a count on the
/// asset; an instance is made only when `asset` is first read.
class AsyncResourceLoadRequest final
    : public Extends<AsyncResourceLoadRequest, Object, IAsyncResourceRequest,
                     IResourcePipelineCallback> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.AsyncResourceLoadRequest", Module::Framework);

  AsyncResourceLoadRequest(String id, Ref<IResourceFacadeImplement> resFacade,
                           Ref<IResourcePipelineContext> context, bool instantiated,
                           int priority = 0);

  Ref<EngineObject> asset() override;
  String id() const override { return id_; }
  Callback callback() const override { return callback_; }
  void setCallback(Callback callback) override { callback_ = std::move(callback); }
  bool isDone() const override { return done_; }
  void Dispose() override;

  bool instantiated() const override { return instantiated_; }
  bool destroyed() const override { return disposed_; }
  int priority() const override { return priority_; }
  void OnAssetLoadComplete(const Ref<EngineObject>& original) override;

 private:
  String id_;
  Ref<IResourceFacadeImplement> resFacade_;
  Ref<IResourcePipelineContext> context_;
  Ref<AbstractLoadItem> item_;
  Callback callback_;
  Ref<EngineObject> asset_;
  int priority_;
  bool instantiated_;
  bool done_ = false;
  bool assetAccessed_ = false;
  bool disposed_ = false;
};

}  // namespace kr
