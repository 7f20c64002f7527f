/*
 * Carries one spawned object from the pool to whoever asked for it. The pool calls `Complete`,
 * which stores the object and raises the callback; `Dispose` may come before, during or after
 * that.
 */
#include "framework/core/pool/async_pool_instantiate_request.h"

#include "framework/core/pool/game_object_pool2.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

AsyncPoolInstantiateRequest::AsyncPoolInstantiateRequest(GameObjectPool2& pool) : pool_(&pool) {}

void AsyncPoolInstantiateRequest::Complete(Ref<GameObject> spawned) {
  done_ = true;
  asset_ = std::move(spawned);
  // The object woke up on its way here, and may have disposed the request.
  if (disposed_) Dispose();
  // Emptied before it is raised, so it can't be raised twice.
  std::exchange(callback_, nullptr).Raise(this);
}

Ref<EngineObject> AsyncPoolInstantiateRequest::asset() {
  // A read before completion yields null and doesn't count as taking the object.
  assetAccessed_ |= done_;
  return asset_;
}

void AsyncPoolInstantiateRequest::Dispose() {
  const Ref<AsyncPoolInstantiateRequest> keepAlive(this);
  disposed_ = true;
  callback_ = nullptr;
  const Ref<GameObject> asset = std::move(asset_);
  const Ref<GameObjectPool2> pool = pool_.Lock();
  if (asset && !assetAccessed_ && pool) pool->Recycle(asset, true);
}

}  // namespace kr
