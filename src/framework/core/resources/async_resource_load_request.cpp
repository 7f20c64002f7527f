/*
 * Stands between a caller and a load in flight, and balances the counts it takes on the item
 * whether the asset is read or not.
 */
#include "framework/core/resources/async_resource_load_request.h"

#include "framework/core/resources/abstract_load_item.h"
#include "framework/core/resources/resource_facade_implement.h"
#include "framework/core/resources/resource_load_pipe.h"

namespace kr {

// `item_` is read through the member `context_`, so `context_` must stay declared before it.
AsyncResourceLoadRequest::AsyncResourceLoadRequest(String id,
                                                   Ref<IResourceFacadeImplement> resFacade,
                                                   Ref<IResourcePipelineContext> context,
                                                   bool instantiated, int priority)
    : id_(std::move(id)),
      resFacade_(std::move(resFacade)),
      context_(std::move(context)),
      item_(context_->item()),
      priority_(priority),
      instantiated_(instantiated) {}

void AsyncResourceLoadRequest::OnAssetLoadComplete(const Ref<EngineObject>& original) {
  context_ = nullptr;
  done_ = true;
  asset_ = original ? resFacade_->Instantiate(original, item_.get(), false) : nullptr;
  // Emptied before it is raised, so a callback set by a listener is kept.
  std::exchange(callback_, nullptr).Raise(this);
}

Ref<EngineObject> AsyncResourceLoadRequest::asset() {
  if (assetAccessed_ || !asset_) return asset_;

  // Set first: the instance wakes up inside `Instantiate`, and may read or dispose this request.
  assetAccessed_ = true;
  // The instance takes its count before the original's is given back, so the item does not fall to
  // 1 in between.
  if (instantiated_) {
    const Ref<EngineObject> original = std::move(asset_);
    asset_ = resFacade_->Instantiate(original, item_.get(), true);
    resFacade_->Destroy(original, 0);
  }
  return asset_;
}

void AsyncResourceLoadRequest::Dispose() {
  // Leaving the context may drop the last other reference to this request.
  const Ref<AsyncResourceLoadRequest> keepAlive(this);
  disposed_ = true;
  if (const auto context = std::move(context_)) context->Remove(keepAlive);
  callback_ = nullptr;
  const Ref<EngineObject> asset = std::move(asset_);
  // Once read, the asset is the caller's to give back.
  if (asset && !assetAccessed_) resFacade_->Destroy(asset, 0);
}

}  // namespace kr
