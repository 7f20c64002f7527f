/*
 * Turns load keys into counted assets and instances, and lets go of an item some time after its
 * last holder has. A synchronous load runs the pipes in place, while an asynchronous one leaves a
 * context in flight that ends in `OnPipelineComplete`, which retries, answers the requests or puts
 * them in the instance queue. Giving an object back lowers the item's count; at 1 the item enters
 * the recycle list, from which `CheckReourceRelease` takes what is due. `Initialize` has to run
 * before instances are queued, as it registers the updater that serves them.
 */
#include "framework/core/resources/abstract_resource_facade_impl.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/scope_exit.h"
#include "framework/core/resources/resource_init_config.h"
#include "framework/core/resources/resource_pipeline_callback.h"
#include "framework/core/resources/uasset_load_handle.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

/// Spares an asset that is given back and asked for again at once from being loaded twice.
constexpr double kReleaseDelaySeconds = 2;
constexpr int kPeriodicCheckMilliseconds = 1000;

bool IsWaiting(const Ref<IResourcePipelineCallback>& request) {
  return request && !request->destroyed();
}

}  // namespace

AbstractResourceFacadeImpl::AbstractResourceFacadeImpl(PipeList syncPipelines,
                                                       PipeList asyncPipelines)
    : syncPipelines_(std::move(syncPipelines)),
      asyncPipelines_(std::move(asyncPipelines)),
      contextPool_(0, New<ResourcePipelineContext>, /*invokeDispose=*/true) {}

void AbstractResourceFacadeImpl::Initialize(const IResourceInitConfig& initConfig) {
  lastUnloadUnusedAssetsTime_ = RealTimer::elapsedSeconds();
  unloadUnusedAssetInterval_ = initConfig.unloadUnusedAssetsInterval();
  instanceOneFrameLimit_ = initConfig.instanceQueueOneFrameLimit();
  DoInitialize(initConfig);
  instanceUpdator_ = GlobalScheduler::AddFrameLimitUpdator(
      1, UpdateHandler::Bind<&AbstractResourceFacadeImpl::OnInstanceQueueUpdate>(this));
  // Idle until `AddToInstanceQueue` has work for it; the update switches itself off again once the
  // queue is empty.
  GlobalScheduler::SetActive(instanceUpdator_, false);
}

void AbstractResourceFacadeImpl::Dispose() {
  // Set before anything is torn down, so that a `Destroy` or a delivery set off by the steps below
  // does nothing.
  disposed_ = true;
  refObjects_.Clear();
  std::exchange(instanceQueue_, {});
  GlobalScheduler::RemoveLimitUpdator(instanceUpdator_);
  // The member is emptied before the contexts are disposed, so code that they call cannot disturb
  // the loop.
  for (const auto& [item, context] : std::exchange(pipelineContexts_, {})) context->Dispose();
  UnloadAll();
  loadItemsByKey_.clear();
  loadItems_.clear();
}

// Load items.

AbstractLoadItem* AbstractResourceFacadeImpl::FindLoadItem(const std::string& url) const {
  const auto found = loadItemsByKey_.find(url);
  return found == loadItemsByKey_.end() ? nullptr : found->second;
}

void AbstractResourceFacadeImpl::AddLoadItem(Ref<AbstractLoadItem> item) {
  // The key is a view of the string that `itemID` returns by reference, so that string must not
  // change or die while the item is listed.
  loadItemsByKey_.emplace(item->itemID(), item.get());
  loadItems_.push_back(std::move(item));
}

AbstractLoadItem* AbstractResourceFacadeImpl::AcquireLoadItem(const std::string& url,
                                                              bool createNotExist) {
  AbstractLoadItem* item = FindLoadItem(url);
  return item || !createNotExist ? item : CreateLoadItem(url);
}

AbstractLoadItem* AbstractResourceFacadeImpl::AcquireLoadItem(int instanceId) const {
  return refObjects_.FindHint(instanceId);
}

bool AbstractResourceFacadeImpl::HasObject(const std::string& url) const {
  const AbstractLoadItem* item = FindLoadItem(url);
  return item && item->assetHandle;
}

/// The item's asset, or null. The asset itself is tracked without a count.
Ref<EngineObject> AbstractResourceFacadeImpl::TrackAsset(AbstractLoadItem& item) {
  const Ref<EngineObject> asset = item.assetHandle ? item.assetHandle->asset() : nullptr;
  // Runs once per load: `Release` clears the flag, and the next load may bring an asset with
  // another id.
  if (asset && !item.instanceIDAquired) {
    refObjects_.Add(asset, item);
    item.instanceID = asset->instanceId();
    item.instanceIDAquired = true;
  }
  return asset;
}

// Synchronous loads, instances and giving back.

Ref<EngineObject> AbstractResourceFacadeImpl::LoadObject(const std::string& url,
                                                         bool instantiated) {
  AbstractLoadItem* item = AcquireLoadItem(url, true);
  if (!item) return nullptr;

  ResourceError error = ResourceError::None;
  // A tracked asset is already loaded, so the pipes are skipped and only the count goes up.
  if (!item->instanceIDAquired) {
    const Ref<ResourcePipelineContext> context = contextPool_.Allocate();
    context->FlowIn(item, nullptr, syncPipelines_, nullptr);
    // Read before `Recycle`, since the pool is set up to dispose the contexts it takes back.
    error = context->error();
    contextPool_.Recycle(context);
  }
  const Ref<EngineObject> asset = error == ResourceError::None ? TrackAsset(*item) : nullptr;
  if (asset) return Instantiate(asset, item, instantiated);

  // A failed key keeps its item for a later try; queueing it lets `Release` reset the item first.
  RecycleIfUnheld(*item);
  return nullptr;
}

Ref<Object> AbstractResourceFacadeImpl::LoadAllAssetOnce(const std::string&, const Type&) {
  return nullptr;
}

Ref<EngineObject> AbstractResourceFacadeImpl::Instantiate(const Ref<EngineObject>& original,
                                                          AbstractLoadItem* hint,
                                                          bool instantiated) {
  if (!original) {
    ThrowArgumentNull(
        hint ? fmt::format("url:{}, refCount:{}", hint->url, hint->objRefCount).c_str() : "");
  }
  // Counted first: the instance wakes up while it is made, and may collect or dispose the facade.
  if (hint) ++hint->objRefCount;
  // The asset itself is shared by those who asked for it; handing it to `Destroy` lowers the count
  // again.
  if (!instantiated) return original;

  const Ref<AbstractResourceFacadeImpl> keepAlive(this);
  const Ref<AbstractLoadItem> item(hint);
  const Ref<EngineObject> instance = EngineObject::Instantiate(original);
  if (item && !disposed_) refObjects_.Add(instance, *item);
  return instance;
}

void AbstractResourceFacadeImpl::Destroy(const Ref<EngineObject>& object, float delayTime) {
  // Only a late request reaches a disposed mode, and its asset may be serving the next one.
  if (!object || disposed_) return;
  if (Cast<Component>(object)) {
    EngineObject::Destroy(object);
    return;
  }
  const int id = object->instanceId();
  if (AbstractLoadItem* hint = refObjects_.FindHint(id)) {
    GiveBack(*hint, delayTime);
    // The shared asset is not destroyed here and stays tracked for its other holders; an instance
    // goes on to be untracked and destroyed.
    if (id == hint->instanceID) return;
    refObjects_.Remove(id);
  }
  EngineObject::Destroy(object, delayTime > 0 ? delayTime : 0);
}

void AbstractResourceFacadeImpl::GiveBack(AbstractLoadItem& item, float delayTime) {
  // The last count belongs to the item itself and is left for `Release` to clear. Two loads of a
  // loaded key take it from 1 to 3; the first give-back makes it 2, the second makes it 1 and
  // starts the delay.
  if (item.objRefCount >= 2) --item.objRefCount;
  if (item.objRefCount == 1) RecycleHint(item, delayTime);
}

void AbstractResourceFacadeImpl::RefObjectPeriodicCheck() {
  // An instance that died elsewhere still owes its count, which is given back here as `Destroy`
  // would have done.
  refObjects_.RemoveDeadFor(kPeriodicCheckMilliseconds,
                            [this](AbstractLoadItem& hint) { GiveBack(hint, 0); });
}

void AbstractResourceFacadeImpl::RefObjectCheckInGC() {
  refObjects_.RemoveAllDead([this](AbstractLoadItem& hint) { GiveBack(hint, 0); });
}

// Release.

// A first load in flight, or one that is handing out its result, is the item's only count, so the
// count alone cannot tell.
bool AbstractResourceFacadeImpl::IsHeld(const AbstractLoadItem& item) const {
  return item.objRefCount >= 2 || pipelineContexts_.contains(&item) ||
         std::ranges::find(completing_, &item) != completing_.end();
}

void AbstractResourceFacadeImpl::RecycleHint(AbstractLoadItem& item, float delayTime) {
  // The time only ever moves later. Given back at 10 with a delay of 3, the item is due at 15;
  // another give-back at 11 without delay would mean 13, so 15 stands.
  item.destoryTime =
      std::max(item.destoryTime, RealTimer::elapsedSeconds() + kReleaseDelaySeconds + delayTime);
  // Linking an item twice could close the list into a circle, so a queued item only gets its new
  // time.
  if (item.inRecycle) return;
  item.inRecycle = true;
  // The list holds weak references; it is `loadItems_` that keeps the items alive.
  item.next = std::exchange(recycleHintHead_, &item);
}

void AbstractResourceFacadeImpl::RecycleIfUnheld(AbstractLoadItem& item) {
  if (!IsHeld(item)) RecycleHint(item, 0);
}

void AbstractResourceFacadeImpl::ClearUnhandleResources() {
  for (const Ref<AbstractLoadItem>& item : loadItems_) {
    // A count of 1 may also be a first load in flight, which `RecycleIfUnheld` passes over.
    if (item->objRefCount == 1) RecycleIfUnheld(*item);
  }
}

void AbstractResourceFacadeImpl::CheckReourceRelease(bool forceDelete,
                                                     bool forceUnloadUnusedAsset) {
  // Comes before the sweep, so that the sweep can find what the items have just let go.
  const bool sweepWouldPay = ReleaseDueItems(forceDelete);
  const double now = RealTimer::elapsedSeconds();
  const bool sweepIsDue = now - lastUnloadUnusedAssetsTime_ >= unloadUnusedAssetInterval_;
  // With an interval of 60 and the last sweep at 100, a release at 130 does not sweep but one at
  // 160 can. A forced sweep skips both tests and restarts the interval as well.
  if (forceUnloadUnusedAsset || (sweepWouldPay && sweepIsDue)) {
    lastUnloadUnusedAssetsTime_ = now;
    BuiltInResources::UnloadUnusedAssets();
  }
}

bool AbstractResourceFacadeImpl::ReleaseDueItems(bool forceDelete) {
  const double now = RealTimer::elapsedSeconds();
  // Items are released only after the walk, so a release that changes the list cannot disturb it.
  std::vector<Ref<AbstractLoadItem>> due;
  // Points at the reference that leads to the current item, so the head and a later item are
  // unlinked in the same way.
  WeakRef<AbstractLoadItem>* link = &recycleHintHead_;
  while (const Ref<AbstractLoadItem> item = link->Lock()) {
    // A held item leaves the list unreleased, as its next give-back down to 1 queues it again. An
    // unheld one stays until it is due or the release is forced.
    const bool held = IsHeld(*item);
    if (!held && !forceDelete && item->destoryTime > now) {
      link = &item->next;
      continue;
    }
    *link = std::exchange(item->next, nullptr);
    item->inRecycle = false;
    if (!held) due.push_back(item);
  }

  bool sweepWouldPay = false;
  // `|=` does not short-circuit, so the remaining items are released even after one has returned
  // true.
  for (const Ref<AbstractLoadItem>& item : due) sweepWouldPay |= Release(*item);
  return sweepWouldPay;
}

// Clears the id and the count, so that the next load of the key runs the pipes and tracks its
// asset afresh.
bool AbstractResourceFacadeImpl::Release(AbstractLoadItem& item) {
  if (item.instanceIDAquired) refObjects_.Remove(item.instanceID);
  item.instanceIDAquired = false;
  item.instanceID = -1;
  item.objRefCount = 0;
  return ReleaseLoadItem(item);
}

// Asynchronous loads.

Ref<IResourcePipelineContext> AbstractResourceFacadeImpl::LoadObjectAsync(const std::string& url,
                                                                          const Type* type) {
  AbstractLoadItem* item = AcquireLoadItem(url, true);
  return item ? DoLoadObjectAsync(*item, type) : nullptr;
}

Ref<IResourcePipelineContext> AbstractResourceFacadeImpl::DoLoadObjectAsync(AbstractLoadItem& item,
                                                                            const Type* type) {
  // A further request for a key in flight shares its context, and the load is still counted once.
  if (const auto found = pipelineContexts_.find(&item); found != pipelineContexts_.end()) {
    return found->second;
  }
  const Ref<ResourcePipelineContext> context = contextPool_.Allocate();
  // The bound reference keeps the facade alive for as long as the callback exists.
  const auto onComplete =
      std::bind_front(&AbstractResourceFacadeImpl::OnPipelineComplete, Ref(this));
  if (!context->FlowIn(&item, type, asyncPipelines_, onComplete)) {
    const ResourceError error = context->error();
    contextPool_.Recycle(context);
    RecycleIfUnheld(item);
    Log::Error("{}", TypeOf<ResourceError>().Text(&error).text());
    return nullptr;
  }
  // The load's own count, given up at the end of `OnPipelineComplete`.
  ++item.objRefCount;
  pipelineContexts_.emplace(&item, context);
  return context;
}

void AbstractResourceFacadeImpl::OnPipelineComplete(ResourcePipelineContext& context,
                                                    ResourceError error, Requests requests) {
  // Whatever is needed later is read before `Recycle`, after which the context may serve another
  // load.
  const Ref<AbstractLoadItem> item = context.item();
  const Type* type = context.type();
  const bool failed = error != ResourceError::None;
  const bool canRewind = context.canRewind();
  contextPool_.Recycle(&context);

  // The load's hold on the item lasts until its requests have theirs, as a callback may collect
  // and load the key again: the context is gone by then, so the hold is marked on its own.
  pipelineContexts_.erase(item.get());
  completing_.push_back(item.get());
  {
    // Removes a single entry, so a nested completion for the same item does not take away this
    // one's mark.
    const ScopeExit done([&] { completing_.erase(std::ranges::find(completing_, item.get())); });
    // The old context must be out of the map by now, or `DoLoadObjectAsync` would return it
    // instead of starting again. If the retry cannot start, the requests are answered with null.
    const bool rewound = failed && canRewind && Rewind(*item, type, requests);
    if (!rewound) Deliver(requests, *item, failed ? nullptr : TrackAsset(*item));
  }
  // For a first load with one queued instance, the load and the asset handle make 2 and the place
  // in the queue 3; this brings it back to 2.
  if (item->objRefCount > 0) --item->objRefCount;
  RecycleIfUnheld(*item);
}

bool AbstractResourceFacadeImpl::Rewind(AbstractLoadItem& item, const Type* type,
                                        const Requests& requests) {
  const Ref<IResourcePipelineContext> context = DoLoadObjectAsync(item, type);
  if (!context) return false;
  for (const auto& request : requests) {
    if (IsWaiting(request)) context->Add(request);
  }
  return true;
}

void AbstractResourceFacadeImpl::Deliver(const Requests& requests, AbstractLoadItem& item,
                                         const Ref<EngineObject>& asset) {
  for (const auto& request : requests) {
    // Tested for each request, because an earlier callback may have disposed the facade or a later
    // request.
    if (disposed_ || !IsWaiting(request)) continue;
    if (asset && request->instantiated()) {
      AddToInstanceQueue({request, &item, asset});
    } else {
      Guarded([&] { request->OnAssetLoadComplete(asset); });
    }
  }
}

void AbstractResourceFacadeImpl::AddToInstanceQueue(InstanceQueueNode node) {
  // Keeps the asset from being released while the request waits its turn.
  ++node.hint->objRefCount;
  const int priority = node.request->priority();
  // -1 goes to the front, 0 to the end, and another value before the first smaller one. With 5, 3,
  // 0 queued, a new 3 lands between 3 and 0, behind its equal.
  auto place = priority == -1 ? instanceQueue_.begin() : instanceQueue_.end();
  if (priority != -1 && priority != 0) {
    place = std::find_if(instanceQueue_.begin(), instanceQueue_.end(),
                         [&](const auto& queued) { return queued.request->priority() < priority; });
  }
  instanceQueue_.insert(place, std::move(node));
  GlobalScheduler::SetActive(instanceUpdator_, true);
}

void AbstractResourceFacadeImpl::OnInstanceQueueUpdate(const Ref<Object>& /*param*/) {
  // The clock is read after a node is done, so even a limit of 0 lets one through per call. With a
  // limit of 16 and a start at 1000, new nodes are begun until the clock has passed 1016.
  const int64_t deadline = RealTimer::elapsedMilliseconds() + instanceOneFrameLimit_;
  while (!instanceQueue_.empty()) {
    // Taken out of the queue before the callback runs, as that may add nodes or dispose the
    // facade.
    const InstanceQueueNode node = std::move(instanceQueue_.front());
    instanceQueue_.pop_front();
    if (IsWaiting(node.request)) Guarded([&] { node.request->OnAssetLoadComplete(node.original); });
    // Follows the callback, in which a request can take its own count, so that the item does not
    // drop to 1 in between. A destroyed request gives its place back too.
    GiveBack(*node.hint, 0);
    if (RealTimer::elapsedMilliseconds() > deadline) break;
  }
  if (instanceQueue_.empty()) GlobalScheduler::SetActive(instanceUpdator_, false);
}

}  // namespace kr
