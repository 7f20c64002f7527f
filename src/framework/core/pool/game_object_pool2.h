#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "base/function_ref.h"
#include "base/type_of.h"
#include "framework/core/pool/pool_roots.h"
#include "platform/engine/math/vector3.h"

namespace kr {

class AsyncPoolInstantiateRequest;
class IAsyncResourceRequest;

/// Keeps instances of templates for reuse, grouped by a key that is normally the template's path.
/// A key whose objects have all been idle for too long loses them. Objects come from, and go back
/// to, the shared `ResourceFacade`. Main thread only.
class GameObjectPool2 final : public Extends<GameObjectPool2> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("QuietMarten.Util.GameObjectPool2", Module::Framework);

  static Ref<GameObjectPool2> instance();
  /// Draws one label for each key of the shared pool; like every control, only in an `OnGUI`.
  static void InspectorGUI();
  /// Hands `label` the text of each of those labels.
  static void InspectorGUI(FunctionRef<void(std::string_view text)> label);

  /// Until this is called nothing expires and no asynchronous spawn is served. The two times are
  /// in seconds, the limit in milliseconds per frame.
  void Initialize(float checkInternal, float deathTime, int instantiateLimit);
  void Dispose();

  /// Adds idle objects, made from a scene object or loaded from a boxed path. Throws if that
  /// yields none.
  void Allocate(const Ref<Object>& templateOrPath, const String& cacheKey, int count);

  /// The longest idle object of the key, after making `preAllocateCount` if there is none. Null if
  /// someone has destroyed that object meanwhile.
  Ref<GameObject> Spawn(const String& path, int preAllocateCount, bool autoActive,
                        const Ref<Transform>& parent);
  Ref<GameObject> SpawnEmptyGO(const String& cacheKey, int preAllocateCount,
                               const Ref<Transform>& parent);
  /// Served in order in later frames, at least one in each.
  Ref<IAsyncResourceRequest> SpawnAsync(const String& path, bool autoActive);

  /// An object that the pool did not make is destroyed.
  void Recycle(const Ref<GameObject>& object, bool moveToPoolParent);

  /// Both destroy objects in use too. Spawns still queued are served after either, with new
  /// objects, so a script that waits for one across a clear still sees it done.
  void Clear();
  void Clear(const String& cacheName);
  /// Disposes the spawns still queued, which are then never served. For a host reset: they
  /// belong to the scripts that it unloads.
  void DropQueuedSpawns();

  /// Objects handed out and not recycled; clearing does not change it.
  int spawnCount() const { return spawnCount_; }
  void LogUsingObject() const {}

  void SetUIPoolContainer(const Ref<Transform>& container) { roots_.SetUIPoolContainer(container); }
  Ref<Transform> poolParent() { return roots_.poolParent(); }
  Ref<Transform> uiPoolParent() { return roots_.uiPoolParent(); }
  Ref<GameObject> emptyGOTemplate() { return roots_.emptyGOTemplate(); }

 private:
  /// The objects of one key. Their callbacks may clear the key, so look it up again after any.
  struct GQueue {
    std::deque<Ref<GameObject>> idle;
    int totalAllocNum = 0;
    /// When the last of its objects came back; -1 while any is in use.
    double lastIdleTime = -1;
    // Those of the first object.
    Vector3 scale;
    int layer = 0;
    /// In `queueOrder_`.
    size_t position = 0;
  };

  struct GPoolNode {
    Ref<GameObject> go;
    std::string name;
    bool used = false;
  };

  struct InstantiateQueueItem {
    String cacheName;
    bool autoActive;
    Ref<AsyncPoolInstantiateRequest> request;
  };

  void AddIdleObject(const Ref<GameObject>& object, const std::string& key);
  Ref<GameObject> SpawnFrom(FunctionRef<Ref<Object>()> templateOrPath, const String& key,
                            int preAllocateCount, bool autoActive, const Ref<Transform>& parent);
  void ReturnToQueue(const Ref<GameObject>& object);
  void ForgetDestroyed(const GameObject& object);
  static void StampIfAllIdle(GQueue& queue);
  /// The key's queue, made at the end of the order where there is none.
  GQueue& QueueOf(const std::string& key);
  /// Drops the queue; the last queue in the order takes its place.
  void RemoveQueue(const std::string& key);
  void DoClearQueue(const std::string& key);

  void RemoveUpdators();
  void Tick(const Ref<Object>& param);
  void ServeSpawnQueue(const Ref<Object>& param);

  PoolRoots roots_;
  std::unordered_map<std::string, GQueue> availableNodesMap_;
  /// The keys of the queues, in the order that the debug panel and the expiry check follow.
  std::vector<std::string> queueOrder_;
  std::unordered_map<int, GPoolNode> allNodeMap_;
  std::deque<InstantiateQueueItem> instantiateQueue_;
  float deathTime_ = 300;
  float instantiateFrameLimit_ = 0.01f;
  int checkReleaseHandler_ = 0;
  int instantiateHandler_ = 0;
  int spawnCount_ = 0;
};

}  // namespace kr
