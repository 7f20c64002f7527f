/*
 * Hands out and takes back objects grouped by key. Each key has a queue of idle objects, while
 * `allNodeMap_` holds every pooled object by instance ID, in use or idle. `Spawn` takes from the
 * front of the queue and allocates when it is empty; `Recycle` puts the object at the back.
 * `SpawnAsync` only queues a request, which `ServeSpawnQueue` later passes through `Spawn`, and
 * `Tick` clears keys that have been idle too long. Engine callbacks can re-enter the pool, so the
 * bookkeeping is arranged around them.
 */
#include "framework/core/pool/game_object_pool2.h"

#include "base/box.h"
#include "base/service.h"
#include "framework/core/pool/async_pool_instantiate_request.h"
#include "framework/core/resources/resource_facade.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

struct SharedPool {
  Ref<GameObjectPool2> instance = New<GameObjectPool2>();
};

// A boxed string is loaded as a prefab path, and a scene object is copied. Anything else gives
// null, which `Allocate` turns into an exception.
Ref<GameObject> MakeObject(const Ref<Object>& templateOrPath) {
  if (const String* path = TryUnbox<String>(templateOrPath)) {
    return ResourceFacade::instance()->LoadPrefab(*path);
  }
  const Ref<GameObject> original = Cast<GameObject>(templateOrPath);
  return original ? ResourceFacade::Instantiate(original) : nullptr;
}

void DestroyPooled(const Ref<GameObject>& object, std::string_view nameForLog) {
  if (object) {
    ResourceFacade::instance()->Unload(object);
  } else {
    Log::Error("{} recycle error", nameForLog);
  }
}

}  // namespace

Ref<GameObjectPool2> GameObjectPool2::instance() {
  return Service<SharedPool>().instance;
}

void GameObjectPool2::Initialize(float checkInternal, float deathTime, int instantiateLimit) {
  const Ref<GameObjectPool2> keepAlive(this);
  // A repeated call replaces the two updators rather than adding a second pair.
  RemoveUpdators();
  deathTime_ = deathTime;
  // Milliseconds to seconds: 10 becomes 0.01. The cast comes first, as a whole-number division
  // would give 0.
  instantiateFrameLimit_ = static_cast<float>(instantiateLimit) / 1000;
  checkReleaseHandler_ = GlobalScheduler::AddTimeLimitUpdator(
      checkInternal, UpdateHandler::Bind<&GameObjectPool2::Tick>(this));
  instantiateHandler_ = GlobalScheduler::AddFrameLimitUpdator(
      1, UpdateHandler::Bind<&GameObjectPool2::ServeSpawnQueue>(this));
}

void GameObjectPool2::Dispose() {
  const Ref<GameObjectPool2> keepAlive(this);
  Clear();
  RemoveUpdators();
}

void GameObjectPool2::RemoveUpdators() {
  GlobalScheduler::RemoveLimitUpdator(checkReleaseHandler_);
  GlobalScheduler::RemoveLimitUpdator(instantiateHandler_);
}

// Making and spawning.

void GameObjectPool2::Allocate(const Ref<Object>& templateOrPath, const String& cacheKey,
                               int count) {
  const std::string& key = cacheKey.value();
  for (int i = 0; i < count; ++i) {
    const Ref<GameObject> object = MakeObject(templateOrPath);
    if (!object) throw ArgumentException("There is nothing to instantiate for " + key);
    AddIdleObject(object, key);
  }
}

void GameObjectPool2::AddIdleObject(const Ref<GameObject>& object, const std::string& key) {
  // The first object sets the scale and layer for its key. Later ones take on that layer here, and
  // the scale when they are recycled.
  if (GQueue& queue = QueueOf(key); queue.totalAllocNum == 0) {
    queue.scale = object->transform()->localScale();
    queue.layer = object->layer();
  }
  object->setLayer(QueueOf(key).layer);
  object->SetActive(false);
  roots_.Park(*object);

  // Looked up again because switching the object off and parking it may have run callbacks that
  // cleared the key.
  GQueue& queue = QueueOf(key);
  ++queue.totalAllocNum;
  queue.idle.push_back(object);
  allNodeMap_[object->instanceId()] = {object, key};
}

Ref<GameObject> GameObjectPool2::Spawn(const String& path, int preAllocateCount, bool autoActive,
                                       const Ref<Transform>& parent) {
  return SpawnFrom([&] { return BoxValue(path); }, path, preAllocateCount, autoActive, parent);
}

Ref<GameObject> GameObjectPool2::SpawnEmptyGO(const String& cacheKey, int preAllocateCount,
                                              const Ref<Transform>& parent) {
  return SpawnFrom([this] { return emptyGOTemplate(); }, cacheKey, preAllocateCount, true, parent);
}

Ref<GameObject> GameObjectPool2::SpawnFrom(FunctionRef<Ref<Object>()> templateOrPath,
                                           const String& key, int preAllocateCount, bool autoActive,
                                           const Ref<Transform>& parent) {
  if (QueueOf(key.value()).idle.empty()) {
    // A key that never got an object leaves no queue behind.
    const auto forgetIfEmpty = [&] {
      // With a `preAllocateCount` of 0 nothing is made, so the queue that the test above created
      // goes again and the lookup below throws.
      if (QueueOf(key.value()).totalAllocNum == 0) RemoveQueue(key.value());
    };
    try {
      Allocate(templateOrPath(), key, preAllocateCount);
    } catch (...) {
      forgetIfEmpty();
      throw;
    }
    forgetIfEmpty();
  }
  // Uses `find`, not `QueueOf`, so a failed spawn doesn't create a queue.
  const auto found = availableNodesMap_.find(key.value());
  if (found == availableNodesMap_.end() || found->second.idle.empty()) {
    throw InvalidOperationException("There is nothing to spawn for " + key);
  }
  GQueue& queue = found->second;
  const Ref<GameObject> object = std::move(queue.idle.front());
  queue.idle.pop_front();
  // With one object out the key can't expire.
  queue.lastIdleTime = -1;
  // A destroyed engine object tests as null, though its instance ID can still be read to drop its
  // entry.
  if (!object) {
    ForgetDestroyed(*object);
    return nullptr;
  }

  // Before its callbacks run, which may recycle it at once.
  ++spawnCount_;
  allNodeMap_.at(object->instanceId()).used = true;
  if (parent) object->transform()->SetParent(parent, false);
  if (autoActive) object->SetActive(true);
  return object;
}

void GameObjectPool2::ForgetDestroyed(const GameObject& object) {
  const auto entry = allNodeMap_.extract(object.instanceId());
  GQueue& queue = QueueOf(entry.mapped().name);
  --queue.totalAllocNum;
  // Losing an object can leave the rest all idle: with 3 allocated and 2 idle, the total falls to
  // 2 and the key gets its time. A key left with no objects gets one too, so `Tick` removes its
  // queue.
  StampIfAllIdle(queue);
}

Ref<IAsyncResourceRequest> GameObjectPool2::SpawnAsync(const String& path, bool autoActive) {
  if (path.isNull()) return nullptr;
  const auto request = New<AsyncPoolInstantiateRequest>(*this);
  instantiateQueue_.push_back({path, autoActive, request});
  // `ServeSpawnQueue` switches itself off when the queue runs dry, so each new request switches it
  // on.
  GlobalScheduler::SetActive(instantiateHandler_, true);
  return request;
}

void GameObjectPool2::ServeSpawnQueue(const Ref<Object>& /*param*/) {
  const float start = RealTimer::frameDuration();
  while (!instantiateQueue_.empty()) {
    // Taken out before it is served, because callbacks of the spawn may add to the queue or drop
    // it.
    const InstantiateQueueItem item = std::move(instantiateQueue_.front());
    instantiateQueue_.pop_front();
    if (!item.request->disposed()) {
      Ref<GameObject> object;
      Guarded([&] { object = Spawn(item.cacheName, 1, item.autoActive, nullptr); });
      // Guarded apart from the spawn, so a spawn that throws still completes its request, with
      // null.
      Guarded([&] { item.request->Complete(object); });
    }
    // Tested after an item, so at least one is handled per run. With a limit of 0.01 and items of
    // 0.004 seconds, the third brings the total to 0.012 and ends the run.
    if (RealTimer::frameDuration() - start > instantiateFrameLimit_) return;
  }
  GlobalScheduler::SetActive(instantiateHandler_, false);
}

// Taking back.

void GameObjectPool2::Recycle(const Ref<GameObject>& object, bool moveToPoolParent) {
  const auto entry = allNodeMap_.find(object->instanceId());
  const String name = object ? object->name() : "";
  if (entry == allNodeMap_.end()) {
    Log::Error("Try to recycle a wrong GameObject {}", name.text());
    EngineObject::Destroy(object);
    return;
  }
  // Marks the object as returned before any callback runs, so recycling it again from one is
  // caught here.
  if (!std::exchange(entry->second.used, false)) {
    Log::Error("Try to recycle a queued GameObject {}", name.text());
    return;
  }

  --spawnCount_;
  // A failure to park is contained, so the object is still switched off and queued.
  if (object && moveToPoolParent) Guarded([&] { roots_.Park(*object); });
  if (object) object->SetActive(false);
  ReturnToQueue(object);
}

void GameObjectPool2::ReturnToQueue(const Ref<GameObject>& object) {
  // Searched for anew, since the entry that `Recycle` found may be gone after the callbacks.
  const auto entry = allNodeMap_.find(object->instanceId());
  if (entry == allNodeMap_.end()) return;  // One of its callbacks has cleared its key.
  if (!object) {
    ForgetDestroyed(*object);
    return;
  }
  GQueue& queue = QueueOf(entry->second.name);
  queue.idle.push_back(object);
  StampIfAllIdle(queue);
  // Undoes scaling by the last user, so the next spawn starts from the key's own scale.
  object->transform()->setLocalScale(Vector3(queue.scale));
}

void GameObjectPool2::StampIfAllIdle(GQueue& queue) {
  if (std::ssize(queue.idle) == queue.totalAllocNum) {
    queue.lastIdleTime = RealTimer::elapsedSeconds();
  }
}

GameObjectPool2::GQueue& GameObjectPool2::QueueOf(const std::string& key) {
  const auto [found, isNew] = availableNodesMap_.try_emplace(key);
  if (isNew) {
    found->second.position = queueOrder_.size();
    queueOrder_.push_back(key);
  }
  return found->second;
}

void GameObjectPool2::RemoveQueue(const std::string& key) {
  const auto found = availableNodesMap_.find(key);
  if (found == availableNodesMap_.end()) return;
  const size_t position = found->second.position;
  availableNodesMap_.erase(found);
  // The last key fills the gap: removing a from a, b, c leaves c, b, with c at position 0. When
  // the removed key is itself the last, this is skipped, as `at` would throw for the erased key.
  if (position + 1 != queueOrder_.size()) {
    queueOrder_[position] = std::move(queueOrder_.back());
    availableNodesMap_.at(queueOrder_[position]).position = position;
  }
  queueOrder_.pop_back();
}

void GameObjectPool2::Tick(const Ref<Object>& /*param*/) {
  // The queue that takes an expired one's place is looked at next. Only a key whose objects have
  // all come back has a time; one that never had an object has none.
  const double now = RealTimer::elapsedSeconds();
  for (size_t position = 0; position < queueOrder_.size();) {
    // A copy, because `RemoveQueue` overwrites this slot while the key is still needed.
    const std::string key = queueOrder_[position];
    const GQueue& queue = availableNodesMap_.at(key);
    // With a `deathTime_` of 300, a key stamped at 100 goes at the first check after 400.
    if (queue.lastIdleTime > 0 && now - queue.lastIdleTime > deathTime_) {
      DoClearQueue(key);
    } else {
      ++position;
    }
  }
}

void GameObjectPool2::Clear(const String& cacheName) {
  DoClearQueue(cacheName.value());
}

void GameObjectPool2::DoClearQueue(const std::string& key) {
  if (!availableNodesMap_.contains(key)) return;
  // The queue and the entries go before any object is destroyed, so callbacks of the destruction
  // find the key already gone. The vector keeps the objects alive until then.
  RemoveQueue(key);
  std::vector<Ref<GameObject>> objects;
  for (const auto& [id, node] : allNodeMap_) {
    if (node.name == key) objects.push_back(node.go);
  }
  for (const Ref<GameObject>& object : objects) allNodeMap_.erase(object->instanceId());
  for (const Ref<GameObject>& object : objects) {
    DestroyPooled(object, std::to_string(object->instanceId()));
  }
}

void GameObjectPool2::DropQueuedSpawns() {
  // The queue is swapped out first, so a spawn requested during a `Dispose` lands in the new queue
  // and doesn't disturb the loop.
  for (const InstantiateQueueItem& item : std::exchange(instantiateQueue_, {})) {
    Guarded([&] { item.request->Dispose(); });
  }
}

void GameObjectPool2::Clear() {
  availableNodesMap_.clear();
  queueOrder_.clear();
  // The map is emptied before the first object is destroyed, so a callback that recycles one of
  // them finds no entry.
  for (const auto& [id, node] : std::exchange(allNodeMap_, {})) DestroyPooled(node.go, node.name);
}

void GameObjectPool2::InspectorGUI() {
  InspectorGUI([](std::string_view line) { Gui::Label(line); });
}

void GameObjectPool2::InspectorGUI(FunctionRef<void(std::string_view)> label) {
  // Drawing the panel doesn't create the pool.
  const SharedPool* shared = ExistingService<SharedPool>();
  if (!shared) return;
  const GameObjectPool2& pool = *shared->instance;
  for (const std::string& key : pool.queueOrder_) {
    const GQueue& queue = pool.availableNodesMap_.at(key);
    // Idle objects against all of the key's objects: "2 / 3" means one is in use. Once all are
    // idle, the current time and the time of expiry follow.
    std::string line = fmt::format("{}, {} / {}", key, queue.idle.size(), queue.totalAllocNum);
    if (queue.lastIdleTime >= 0) {
      line += fmt::format(", {:.2f} / {:.2f}", RealTimer::elapsedSeconds(),
                          queue.lastIdleTime + pool.deathTime_);
    }
    label(line);
  }
}

}  // namespace kr
