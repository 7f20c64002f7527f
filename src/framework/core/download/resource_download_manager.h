#pragma once

#include <deque>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "base/hash_set.h"
#include "framework/core/catalogue/asset_config.h"
#include "framework/core/containers/object_pool2.h"
#include "framework/core/download/resource_download_task.h"
#include "framework/core/download/resource_downloader.h"

namespace kr {

/// Keeps the downloaded part of the asset store complete while the game runs: files that a load
/// needs are fetched at once, up to sixteen at a time, and those of the preload list one by one in
/// the background. A file is flushed before it is renamed into place, so the store never holds a
/// torn one, and each folder once a frame for all the files placed in it. A file beside a ".lock"
/// marker, which older moves left, counts as missing. Failed files are retried in the background,
/// each time from the next server. A file goes into the store only as the version that the
/// manager's catalogue lists, which must be the store's. Main thread only.
class ResourceDownloadManager final : public Extends<ResourceDownloadManager> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.ResourceDownloadManager", Module::Framework);

  /// Retries in a row before a file waits for the background queue to run dry.
  static constexpr int kMaxFailuresInARow = 5;
  /// Retries in all before a file is given up.
  static constexpr int kMaxFailures = 20;

  /// Only `instance` can make one.
  class Key {
    friend class ResourceDownloadManager;
    Key() = default;
  };
  explicit ResourceDownloadManager(Key);
  ~ResourceDownloadManager() override;

  /// Keeps the manager off the store while something else changes it, for as long as it lives:
  /// files that finish downloading wait to be placed, and demands that would look at the store
  /// wait too. Both go on in the frame after the last hold ends, or at the next demand or preload
  /// step if no scheduler runs that frame.
  class StoreHold {
   public:
    StoreHold(const StoreHold&) = delete;
    StoreHold& operator=(const StoreHold&) = delete;
    ~StoreHold();

    /// The store in that folder now holds the files of that catalogue. If it is the manager's
    /// store, whatever is placed from now on must be of that catalogue's versions.
    void Changed(std::string_view storeFolder, const Ref<AssetConfig>& catalogue);

   private:
    friend class ResourceDownloadManager;
    explicit StoreHold(Ref<ResourceDownloadManager> manager);

    const Ref<ResourceDownloadManager> manager_;
  };

  static Ref<ResourceDownloadManager> instance();

  /// The catalogue must be the one whose files the store holds.
  void Init(const Ref<HashSet<String>>& preloadFiles, const Ref<AssetConfig>& assetConfig,
            const ListRef<String>& cdnList, const String& persistentPath,
            const String& temporaryCachePath);
  /// Stops every transfer. The tasks that were waiting complete with an error, so that the loads
  /// behind them end, and a later demand starts afresh.
  void Reset();

  /// Starts the background pass over the preload list.
  void DownloadAll();

  /// The task completes in a later frame, and fails with the first failed transfer, or if the
  /// store holds another version of the file. A demand that waited while the store changed gets
  /// the version that the store then holds, unless the new catalogue drops the file. Callers that
  /// ask for the same file share it. Null before `Init`.
  Ref<IResourceDownloadTask> DownloadSingle(const Ref<AssetNode>& item);

  [[nodiscard]] StoreHold HoldStore() { return StoreHold(this); }

 private:
  class ResourceDownloadTask;
  struct Shared;

  /// A file that has been queued since the last reset.
  struct ResourceDownloadUnit {
    Ref<AssetNode> node;
    std::string srcUrl;
    std::string version;
    ResourceDownloader::Expected expected;
    std::string storagePath;

    bool pending = false;  ///< In the start queue, or being transferred.
    Ref<ResourceDownloader> downloader;
    Ref<ResourceDownloadTask> task;  ///< Null for a background transfer.
    /// Asked for while the store was held: it has yet to be looked for there.
    bool awaitingStore = false;
    int errorTime = 0;
    int totalErrorTime = 0;
  };

  /// Where a file lies, or why it cannot be had.
  struct Answer {
    String storagePath;
    String error;
  };

  /// The tasks that were waiting, by file.
  std::vector<std::pair<std::string, Ref<ResourceDownloadTask>>> Stop();

  bool IsCurrent(const AssetNode& node) const;
  std::optional<Answer> LookInStore(const AssetNode& node);
  bool PlaceWithoutDownload(const AssetNode& node);
  std::string PlaceDownload(const ResourceDownloader& downloader, const std::string& target);
  void Place(const std::string& from, const std::string& target);
  /// Flushes each folder that a file was placed in since the last time, once for all of them.
  void FlushPlaced();
  /// False if the catalogue no longer lists the unit's file.
  bool FollowCurrentVersion(ResourceDownloadUnit& unit);
  ResourceDownloadUnit& UnitFor(const Ref<AssetNode>& node);
  Ref<IResourceDownloadTask> CompleteNextFrame(Answer answer);
  Ref<IResourceDownloadTask> Demand(const std::string& id, ResourceDownloadUnit& unit);
  Ref<IResourceDownloadTask> DemandLater(const std::string& id, ResourceDownloadUnit& unit);

  bool storeIsHeld() const { return storeHolds_ > 0; }
  void ReleaseStore();
  void ResumeIfReleased();
  void ResumeAfterHold();
  void LookAfterHold(const std::string& id, ResourceDownloadUnit& unit);

  void CollectPreloadFilePerframe();
  void CollectPreloadFile(const Ref<AssetNode>& item);
  void L2QueueDowload();
  void DownloadFailedAssets();
  void L1QueueDowload();

  void OnDownloaderComplete(const std::string& id);
  void OnFileError(const std::string& id, ResourceDownloadUnit& unit);
  void Finish(const Ref<ResourceDownloadTask>& task, Answer answer);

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

  int storeHolds_ = 0;  ///< Outlives `Reset`: the holder still changes the store.
  int resumeHandler_ = -1;
  std::vector<std::pair<std::string, Ref<ResourceDownloader>>> heldDownloads_;
  std::vector<std::string> heldDemands_;

  std::set<std::string> placedFolders_;  ///< Since the last flush.
  std::unordered_set<std::string> staleLocks_;
  int flushHandler_ = -1;
  int flushFrame_ = -1;  ///< The frame whose flush is due.

  std::vector<String> cdnList_;
  Ref<AssetList> assetConfig_;
  Ref<AssetList> assetCacheConfig_;
  std::string temporaryCachePath_;
  std::string persistentPath_;
  std::string persistentCachePath_;  ///< Empty if there is no cache.
};

}  // namespace kr
