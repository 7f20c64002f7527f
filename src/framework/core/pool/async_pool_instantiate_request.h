#pragma once

#include "framework/core/resources/async_resource_request.h"

namespace kr {

class GameObject;
class GameObjectPool2;

/// The pool's answer to an asynchronous spawn. An object that was never read goes back to the pool
/// when the request is disposed.
class AsyncPoolInstantiateRequest final
    : public Extends<AsyncPoolInstantiateRequest, Object, IAsyncResourceRequest> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("QuietMarten.Util.AsyncPoolInstantiateRequest", Module::Framework);

  explicit AsyncPoolInstantiateRequest(GameObjectPool2& pool);

  Ref<EngineObject> asset() override;
  String id() const override { return nullptr; }
  Callback callback() const override { return callback_; }
  void setCallback(Callback callback) override { callback_ = std::move(callback); }
  bool isDone() const override { return done_; }
  void Dispose() override;

  bool disposed() const { return disposed_; }

  /// For the pool. Null if there was nothing to spawn.
  void Complete(Ref<GameObject> spawned);

 private:
  WeakRef<GameObjectPool2> pool_;
  Ref<GameObject> asset_;
  Callback callback_;
  bool done_ = false;
  bool assetAccessed_ = false;
  bool disposed_ = false;
};

}  // namespace kr
