#pragma once

#include <deque>
#include <unordered_map>

#include "base/hash_set.h"
#include "framework/core/catalogue/asset_config.h"
#include "framework/core/containers/object_pool2.h"
#include "framework/core/download/resource_download_task.h"
#include "framework/core/download/resource_downloader.h"

namespace kr {

/// Keeps the downloaded part of the asset store complete while the game runs: files that a load
/// needs are fetched at once, up to sixteen at a time, and those of the preload list one by one in
/// the background. A file is moved into place under a ".lock" marker, and counts as present only
/// without one. Failed files are retried in the background, each time from the next server.
/// Main thread only.
class ResourceDownloadManager final : public Extends<ResourceDownloadManager> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.ResourceDownloadManager", Module::Framework);

  /// Retries in a row before a file waits for the background queue to run dry.
  static constexpr int kMaxErrorTime = 5;
  /// Retries in all before a file is given up.
  static constexpr int kMaxTotalErrorTime = 20;

  /// Only `instance` can make one.
  class Key {
    friend class ResourceDownloadManager;
    Key() = default;
  };
  explicit ResourceDownloadManager(Key);
  ~ResourceDownloadManager() override;

  static Ref<ResourceDownloadManager> instance();

  void Init(const Ref<HashSet<String>>& preloadFiles, const Ref<AssetConfig>& assetConfig,
            const ListRef<String>& cdnList, const String& persistentPath,
            const String& temporaryCachePath);
  /// Stops every transfer. The tasks that were waiting never complete.
  void Reset();

  /// Starts the background pass over the preload list.
  void DownloadAll();

  /// The task completes in a later frame, and fails with the first failed transfer. Callers that
  /// ask for the same file share it. Null before `Init`.
  Ref<IResourceDownloadTask> DownloadSingle(const Ref<AssetNode>& item);

 private:
  class ResourceDownloadTask;

  /// A file that has been queued since the last reset.
  struct ResourceDownloadUnit {
    std::string srcUrl;
    std::string version;
    ResourceDownloader::Expected expected;
    std::string storagePath;

    bool pending = false;  ///< In the start queue, or being transferred.
    Ref<ResourceDownloader> downloader;
    Ref<ResourceDownloadTask> task;  ///< Null for a background transfer.
    int errorTime = 0;
    int totalErrorTime = 0;
  };

  bool PlaceWithoutDownload(const AssetNode& node);
  ResourceDownloadUnit& UnitFor(const AssetNode& node);
  Ref<IResourceDownloadTask> CompleteNextFrame(String storagePath, String error);
  Ref<IResourceDownloadTask> Demand(const std::string& id, ResourceDownloadUnit& unit);

  void CollectPreloadFilePerframe();
  void CollectPreloadFile(const AssetNode& node);
  void L2QueueDowload();
  void DownloadFailedAssets();
  void L1QueueDowload();

  void OnDownloaderComplete(const std::string& id);
  void OnFileError(const std::string& id, ResourceDownloadUnit& unit);
  void Finish(const Ref<ResourceDownloadTask>& task, String storagePath, String error);

  ObjectPool2<ResourceDownloadTask> downloadTaskPool_;
  std::unordered_map<std::string, ResourceDownloadUnit> queueUnitsMap_;
  std::deque<std::string> l1Queue_;  ///< Waiting to start.
  std::deque<std::string> l2Queue_;  ///< Waiting for the background slot.
  std::deque<std::string> failedUnits_;
  std::unordered_map<std::string, size_t> downdUrlIndexMap_;
  int curL1QueueConcurrentTask_ = 0;
  int curL2QueueConcurrentTask_ = 0;

  bool inited_ = false;
  std::vector<String> preloadFiles_;
  size_t preloadIndex_ = 0;
  int frameCollectHandler_ = -1;

  std::vector<String> cdnList_;
  Ref<AssetList> assetConfig_;
  Ref<AssetList> assetCacheConfig_;
  std::string temporaryCachePath_;
  std::string persistentPath_;
  std::string persistentCachePath_;  ///< Empty if there is no cache.
};

}  // namespace kr
