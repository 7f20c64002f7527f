#pragma once

#include <deque>
#include <unordered_map>

#include "framework/core/containers/object_pool2.h"
#include "framework/core/resources/abstract_load_item.h"
#include "framework/core/resources/ref_object_list.h"
#include "framework/core/resources/resource_facade_implement.h"
#include "framework/core/resources/resource_pipeline_context.h"

namespace kr {

class GameObject;
class IResourceInitConfig;

/// What the loading modes share: load items with their counts and delayed release, the tracking of
/// every object handed out, one pipeline per key in flight, and the queue that spreads
/// instantiation over frames. A mode adds the key format, the pipes and its kind of item.
///
/// The facade owns it and calls `Dispose`; requests may keep it beyond that. Main thread only.
class AbstractResourceFacadeImpl : public Object, public IResourceFacadeImplement {
 public:
  using LabelWriter = FunctionRef<void(std::string_view text)>;

  void Initialize(const IResourceInitConfig& initConfig);
  /// Unloads everything. Requests that still wait are never completed.
  void Dispose();

  virtual std::string GenerateLoadURL(std::string_view prefix, std::string_view localPath,
                                      std::string_view extension) const = 0;

  Ref<EngineObject> LoadObject(const std::string& url, bool instantiated);
  /// The load in flight for the key, for the caller to add its request to; null on failure.
  Ref<IResourcePipelineContext> LoadObjectAsync(const std::string& url, const Type* type);
  /// An array of all assets of that type that are stored with `url`, or null. They stay loaded.
  virtual Ref<Object> LoadAllAssetOnce(const std::string& url, const Type& type);
  bool HasObject(const std::string& url) const;

  /// The item of a tracked object, or null.
  AbstractLoadItem* AcquireLoadItem(int instanceId) const;
  /// Null if there is none, or if the mode does not know the key.
  AbstractLoadItem* AcquireLoadItem(const std::string& url, bool createNotExist);

  Ref<EngineObject> Instantiate(const Ref<EngineObject>& original, AbstractLoadItem* hint,
                                bool instantiated) override;
  void Destroy(const Ref<EngineObject>& object, float delayTime) override;

  /// Releases the items that nobody has held for a while, or with `forceDelete` at all.
  void CheckReourceRelease(bool forceDelete, bool forceUnloadUnusedAsset);
  void ClearUnhandleResources();

  /// Give back the counts of objects that were destroyed behind the facade's back.
  void RefObjectPeriodicCheck();
  void RefObjectCheckInGC();

  // Diagnostics.
  void ReportRefObjectCheck() const;
  void CheckHasManagedObjectInChildren(GameObject& object) const;
  void InspectorGUI(LabelWriter label) const;

 protected:
  AbstractResourceFacadeImpl(PipeList syncPipelines, PipeList asyncPipelines);

  virtual void DoInitialize(const IResourceInitConfig& /*initConfig*/) {}
  /// Makes the item of a key that has none and adds it with `AddLoadItem`; null for a bad key.
  virtual AbstractLoadItem* CreateLoadItem(const std::string& url) = 0;
  /// Lets go of what the item has loaded. True if a sweep for unused assets would now pay.
  virtual bool ReleaseLoadItem(AbstractLoadItem& item) = 0;
  /// The last step of `Dispose`; the items are dropped after it.
  virtual void UnloadAll() = 0;

  AbstractLoadItem* FindLoadItem(const std::string& url) const;
  void AddLoadItem(Ref<AbstractLoadItem> item);
  /// In the order of their creation.
  const std::vector<Ref<AbstractLoadItem>>& loadItems() const { return loadItems_; }

 private:
  using Requests = ResourcePipelineContext::Requests;

  struct InstanceQueueNode {
    Ref<IResourcePipelineCallback> request;
    Ref<AbstractLoadItem> hint;
    Ref<EngineObject> original;
  };

  Ref<EngineObject> TrackAsset(AbstractLoadItem& item);
  void GiveBack(AbstractLoadItem& item, float delayTime);
  void RecycleHint(AbstractLoadItem& item, float delayTime);
  void RecycleIfUnheld(AbstractLoadItem& item);
  bool IsHeld(const AbstractLoadItem& item) const;
  bool Release(AbstractLoadItem& item);
  bool ReleaseDueItems(bool forceDelete);

  Ref<IResourcePipelineContext> DoLoadObjectAsync(AbstractLoadItem& item, const Type* type);
  void OnPipelineComplete(ResourcePipelineContext& context, ResourceError error, Requests requests);
  bool Rewind(AbstractLoadItem& item, const Type* type, const Requests& requests);
  void Deliver(const Requests& requests, AbstractLoadItem& item, const Ref<EngineObject>& asset);
  void AddToInstanceQueue(InstanceQueueNode node);
  void OnInstanceQueueUpdate(const Ref<Object>& param);

  const PipeList syncPipelines_;
  const PipeList asyncPipelines_;
  ObjectPool2<ResourcePipelineContext> contextPool_;
  std::unordered_map<const AbstractLoadItem*, Ref<ResourcePipelineContext>> pipelineContexts_;
  /// The items of loads that are handing out their result, which they still hold.
  std::vector<const AbstractLoadItem*> completing_;

  std::vector<Ref<AbstractLoadItem>> loadItems_;
  std::unordered_map<std::string_view, AbstractLoadItem*> loadItemsByKey_;
  RefObjectList refObjects_;

  WeakRef<AbstractLoadItem> recycleHintHead_;
  double lastUnloadUnusedAssetsTime_ = -1;
  float unloadUnusedAssetInterval_ = -1;

  std::deque<InstanceQueueNode> instanceQueue_;
  int instanceUpdator_ = -1;
  int instanceOneFrameLimit_ = 16;
  bool disposed_ = false;
};

}  // namespace kr
