#include "framework/core/download/resource_download_manager.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <set>

#include "base/service.h"
#include "framework/core/download/content_address.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/files/withheld_files.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

constexpr int kMaxL1QueueConcurrentTask = 16;
constexpr int kMaxL2QueueConcurrentTask = 1;
constexpr int64_t kPreloadMillisecondsPerFrame = 2000;
constexpr int kNoStallCheck = -1;

std::string LockOf(const std::string& file) {
  return file + ".lock";
}

std::string FolderOf(const std::string& file) {
  return std::filesystem::path(file).parent_path();
}

/// Every attempt has a temporary file of its own, so none is of use to a later one.
void Discard(ResourceDownloader& downloader) {
  downloader.Dispose();
  const std::string& file = downloader.storagePath();
  if (Files::Exists(file)) Guarded([&] { Files::Delete(file); });
}

std::string NoServerText(const std::string& id) {
  return fmt::format("There is no content server to download {} from", id);
}

std::string OutdatedText(const std::string& id) {
  return fmt::format("The store holds another version of {}", id);
}

std::string StoppedText(const std::string& id) {
  return fmt::format("The download of {} was stopped by a reset", id);
}

/// By the folders themselves where both exist: a link or another spelling leads to the same store.
bool IsSameFolder(std::string_view folder, std::string_view other) {
  namespace fs = std::filesystem;
  std::error_code missing;
  if (const bool same = fs::equivalent(folder, other, missing); !missing) return same;
  return fs::absolute(folder).lexically_normal() == fs::absolute(other).lexically_normal();
}

std::string NewGuid() {
  std::random_device random;
  const auto word = [&random] { return static_cast<uint16_t>(random()); };
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), word(), word(), word(),
                     word(), random());
}

void Lower(int& count) {
  count = std::max(count - 1, 0);
}

std::string TakeFirst(std::deque<std::string>& queue) {
  std::string first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

class ResourceDownloadManager::ResourceDownloadTask final : public Object,
                                                            public IResourceDownloadTask {
 public:
  String storagePath() const override { return storagePath_; }
  float progress() const override { return completed_ ? 1 : 0; }
  String error() const override { return error_; }
  bool isCompleted() const override { return completed_; }
  void AddCompleteCallback(const Callback& callback) override { asyncCallback_ += callback; }
  void RemoveCompleteCallback(const Callback& callback) override { asyncCallback_ -= callback; }

  void DispatchAsyncOperationComplete(String storagePath, String error) {
    storagePath_ = std::move(storagePath);
    error_ = std::move(error);
    completed_ = true;
    RaiseGuarded(std::exchange(asyncCallback_, nullptr), Ref<IAsyncBase>(this));
  }

  void Dispose() {
    asyncCallback_ = nullptr;
    completed_ = false;
    error_ = nullptr;
  }

 private:
  Callback asyncCallback_;
  bool completed_ = false;
  String error_;
  String storagePath_;
};

struct ResourceDownloadManager::Shared {
  ~Shared() {
    // The engine goes, and with it whoever waited.
    if (manager) {
      for (const auto& [id, task] : manager->Stop()) task->Dispose();
    }
  }

  Ref<ResourceDownloadManager> manager;
};

ResourceDownloadManager::StoreHold::StoreHold(Ref<ResourceDownloadManager> manager)
    : manager_(std::move(manager)) {
  ++manager_->storeHolds_;
}

// The engine may go down during a hold, taking the scheduler with it.
ResourceDownloadManager::StoreHold::~StoreHold() {
  Guarded([this] { manager_->ReleaseStore(); });
}

void ResourceDownloadManager::StoreHold::Changed(std::string_view storeFolder,
                                                 const Ref<AssetConfig>& catalogue) {
  ResourceDownloadManager& manager = *manager_;
  if (manager.inited_ && IsSameFolder(storeFolder, manager.persistentPath_)) {
    manager.assetConfig_ = catalogue->resList;
  }
}

ResourceDownloadManager::ResourceDownloadManager(Key)
    : downloadTaskPool_(0, &New<ResourceDownloadTask>, true) {}

ResourceDownloadManager::~ResourceDownloadManager() = default;

Ref<ResourceDownloadManager> ResourceDownloadManager::instance() {
  Ref<ResourceDownloadManager>& manager = Service<Shared>().manager;
  if (!manager) manager = New<ResourceDownloadManager>(Key());
  return manager;
}

void ResourceDownloadManager::Init(const Ref<HashSet<String>>& preloadFiles,
                                   const Ref<AssetConfig>& assetConfig,
                                   const ListRef<String>& cdnList, const String& persistentPath,
                                   const String& temporaryCachePath) {
  Reset();
  preloadFiles_.clear();
  std::string allIds;
  for (const String& id : *preloadFiles) allIds += preloadFiles_.emplace_back(id).text();
  Log::Info("ResourceDownloadManager::Init {}", allIds);

  assetConfig_ = assetConfig->resList;
  cdnList_ = cdnList->ToArray().ToVector();
  temporaryCachePath_ = temporaryCachePath.value();
  persistentPath_ = JoinPath(persistentPath.value(), kRemoteAssetsFolder);
  persistentCachePath_ = JoinPath(persistentPath, kCacheAssetsFolder);
  if (!Files::DirectoryExists(persistentCachePath_)) {
    persistentCachePath_.clear();
    assetCacheConfig_ = nullptr;
  } else if (const Ref<AssetConfig> cached = AssetConfig::LoadFromDisk(
                 JoinPath(persistentCachePath_, AssetConfig::kAssetConfigFileName))) {
    assetCacheConfig_ = cached->resList;
  }
  inited_ = true;
}

void ResourceDownloadManager::Reset() {
  // Told once the manager is in its new state: a load may well ask again.
  for (const auto& [id, task] : Stop()) Finish(task, {nullptr, StoppedText(id)});
}

std::vector<std::pair<std::string, Ref<ResourceDownloadManager::ResourceDownloadTask>>>
ResourceDownloadManager::Stop() {
  FlushPlaced();
  inited_ = false;
  GlobalScheduler::RemoveLimitUpdator(frameCollectHandler_);
  l1Queue_.clear();
  l2Queue_.clear();
  failedUnits_.clear();
  heldDownloads_.clear();
  heldDemands_.clear();
  preloadIndex_ = 0;
  curL1QueueConcurrentTask_ = 0;
  curL2QueueConcurrentTask_ = 0;
  std::vector<std::pair<std::string, Ref<ResourceDownloadTask>>> stranded;
  for (const auto& [id, unit] : std::exchange(queueUnitsMap_, {})) {
    if (unit.downloader) Discard(*unit.downloader);
    if (unit.task) stranded.emplace_back(id, unit.task);
  }
  return stranded;
}

void ResourceDownloadManager::DownloadAll() {
  if (!inited_ || GlobalScheduler::IsValid(frameCollectHandler_)) return;
  preloadIndex_ = 0;
  frameCollectHandler_ = GlobalScheduler::AddFrameLimitUpdator(
      1, [self = Ref(this)](const auto&) { self->CollectPreloadFilePerframe(); });
  Log::Info("ResourceDownloadManager::DownloadAll");
}

Ref<IResourceDownloadTask> ResourceDownloadManager::DownloadSingle(const Ref<AssetNode>& item) {
  const std::string id = item->id.text();
  Log::Info("ResourceDownloadManager::DownloadSingle {}", id);
  ResumeIfReleased();
  if (!inited_) return nullptr;

  const auto known = queueUnitsMap_.find(id);
  if (known != queueUnitsMap_.end() && known->second.pending) return Demand(id, known->second);

  if (!StaysInsideFolder(item->url())) {
    return CompleteNextFrame({nullptr, UnsafeEntryText(item->id, item->url())});
  }
  if (storeIsHeld()) return DemandLater(id, UnitFor(item));
  if (std::optional<Answer> answer = LookInStore(*item)) return CompleteNextFrame(*answer);
  return Demand(id, UnitFor(item));
}

/// Whether the store is to hold that version of the file: a file of another is no use to its
/// asker, and a download of it must not replace the one there.
bool ResourceDownloadManager::IsCurrent(const AssetNode& node) const {
  const Ref<AssetNode> current = assetConfig_ ? assetConfig_->Find(node.id) : nullptr;
  return current && current->md5() == node.md5() && current->url() == node.url();
}

/// Nothing if the file must be downloaded.
std::optional<ResourceDownloadManager::Answer> ResourceDownloadManager::LookInStore(
    const AssetNode& node) {
  const std::string& id = node.id.text();
  if (!IsCurrent(node) || WithheldFiles::Contains(node.url().text()))
    return Answer{nullptr, OutdatedText(id)};
  if (PlaceWithoutDownload(node)) return Answer{JoinPath(persistentPath_, node.url()), nullptr};
  if (cdnList_.empty()) return Answer{nullptr, NoServerText(id)};
  return std::nullopt;
}

/// True if the file is present, or the cache could supply it.
bool ResourceDownloadManager::PlaceWithoutDownload(const AssetNode& node) {
  const std::string target = JoinPath(persistentPath_, node.url());
  const std::string lock = LockOf(target);
  if (Files::Exists(target) && (staleLocks_.contains(lock) || !Files::Exists(lock))) return true;

  const Ref<AssetNode> cached = assetCacheConfig_ ? assetCacheConfig_->Find(node.id) : nullptr;
  const std::string cachedFile = JoinPath(persistentCachePath_, node.url());
  if (!cached || cached->md5() != node.md5() || !Files::Exists(cachedFile)) return false;
  // Its content reached the disk when it was first placed in the store that became the cache.
  Place(cachedFile, target);
  return true;
}

/// Empty if the downloaded file is in its place.
std::string ResourceDownloadManager::PlaceDownload(const ResourceDownloader& downloader,
                                                   const std::string& target) {
  if (!downloader.error().empty()) return downloader.error().text();
  try {
    // Its check has flushed it.
    Place(downloader.storagePath(), target);
    return "";
  } catch (const Exception& failure) {
    return failure.ToString().text();
  }
}

/// The file's content must have reached the disk: the rename keeps it, so a power cut leaves the
/// file whole or absent. Its new entry reaches the disk with its folder's in the next frame.
void ResourceDownloadManager::Place(const std::string& from, const std::string& target) {
  // A flush due in an earlier frame never ran, as happens after the scheduler was cleared.
  if (!placedFolders_.empty() && Time::frameCount() > flushFrame_) FlushPlaced();
  Files::CreateDirectoryFor(target);
  Files::MoveFlushed(from, target);

  const bool isFirst = placedFolders_.empty();
  placedFolders_.insert(FolderOf(target));
  // Left by a move cut short, over which this one went: it may go once the move lasts.
  if (const std::string lock = LockOf(target); Files::Exists(lock)) staleLocks_.insert(lock);
  if (!GlobalScheduler::isAwake()) return FlushPlaced();
  if (!isFirst) return;
  flushFrame_ = Time::frameCount() + 1;
  flushHandler_ =
      GlobalScheduler::CallOnceFrame(1, [self = Ref(this)](const auto&) { self->FlushPlaced(); });
}

void ResourceDownloadManager::FlushPlaced() {
  GlobalScheduler::RemoveLimitUpdator(flushHandler_);
  std::set<std::string> flushed;
  for (const std::string& folder : std::exchange(placedFolders_, {})) {
    if (Guarded([&] { Files::Flush(folder); })) flushed.insert(folder);
  }
  // Where the flush failed, the lock stays on the disk, and the file counts as missing.
  for (const std::string& lock : std::exchange(staleLocks_, {})) {
    if (flushed.contains(FolderOf(lock))) Guarded([&] { Files::Delete(lock); });
  }
}

/// A demand that was made of an older catalogue is for the file, not for that version of it.
bool ResourceDownloadManager::FollowCurrentVersion(ResourceDownloadUnit& unit) {
  const Ref<AssetNode> current = assetConfig_ ? assetConfig_->Find(unit.node->id) : nullptr;
  if (!current || !StaysInsideFolder(current->url())) return false;
  UnitFor(current);
  return true;
}

ResourceDownloadManager::ResourceDownloadUnit& ResourceDownloadManager::UnitFor(
    const Ref<AssetNode>& node) {
  ResourceDownloadUnit& unit = queueUnitsMap_[node->id.text()];
  unit.node = node;
  unit.srcUrl = node->url().text();
  unit.version = node->md5().text();
  unit.expected = ResourceDownloader::Expected::Of(*node);
  unit.storagePath = JoinPath(persistentPath_, node->url());
  return unit;
}

Ref<IResourceDownloadTask> ResourceDownloadManager::CompleteNextFrame(Answer answer) {
  const Ref<ResourceDownloadTask> task = downloadTaskPool_.Allocate();
  GlobalScheduler::CallOnceFrame(
      1, [self = Ref(this), task, answer](const auto&) { self->Finish(task, answer); });
  return task;
}

Ref<IResourceDownloadTask> ResourceDownloadManager::Demand(const std::string& id,
                                                           ResourceDownloadUnit& unit) {
  unit.errorTime = 0;
  std::erase(failedUnits_, id);
  if (unit.task) return unit.task;

  const Ref<ResourceDownloadTask> task = unit.task = downloadTaskPool_.Allocate();
  if (std::exchange(unit.pending, true)) {
    // The task adopts a background transfer, which frees the background slot.
    Lower(curL2QueueConcurrentTask_);
    L2QueueDowload();
  } else {
    std::erase(l2Queue_, id);
    l1Queue_.push_back(id);
    L1QueueDowload();
  }
  return task;
}

/// The file is looked for in the store once nothing holds it. Until then it counts as pending, so
/// that those who ask again share the task, and the background leaves it alone.
Ref<IResourceDownloadTask> ResourceDownloadManager::DemandLater(const std::string& id,
                                                                ResourceDownloadUnit& unit) {
  unit.errorTime = 0;
  std::erase(failedUnits_, id);
  std::erase(l2Queue_, id);
  unit.pending = unit.awaitingStore = true;
  heldDemands_.push_back(id);
  return unit.task = downloadTaskPool_.Allocate();
}

void ResourceDownloadManager::ReleaseStore() {
  if (--storeHolds_ > 0) return;
  // Not at once: the holder is still at work on the stack, and the waiting tasks' subscribers
  // could reset it. An earlier resume may lie in a scheduler that was cleared since, and will
  // never run; without a scheduler, the next demand or preload step resumes.
  GlobalScheduler::RemoveLimitUpdator(resumeHandler_);
  if (!GlobalScheduler::isAwake()) return;
  resumeHandler_ = GlobalScheduler::CallOnceFrame(
      1, [self = Ref(this)](const auto&) { self->ResumeAfterHold(); });
}

/// For a resume that no scheduler runs: whatever waits for the store goes on once none holds it.
void ResourceDownloadManager::ResumeIfReleased() {
  if (storeIsHeld() || (heldDownloads_.empty() && heldDemands_.empty())) return;
  GlobalScheduler::RemoveLimitUpdator(resumeHandler_);
  ResumeAfterHold();
}

void ResourceDownloadManager::ResumeAfterHold() {
  resumeHandler_ = -1;
  // Each call can change the lists: a task's subscribers may ask for more, or reset.
  for (const auto& [id, downloader] : std::exchange(heldDownloads_, {})) {
    const auto unit = queueUnitsMap_.find(id);
    if (unit != queueUnitsMap_.end() && unit->second.downloader == downloader) {
      OnDownloaderComplete(id);
    }
  }
  for (const std::string& id : std::exchange(heldDemands_, {})) {
    const auto unit = queueUnitsMap_.find(id);
    if (unit != queueUnitsMap_.end() && unit->second.awaitingStore) LookAfterHold(id, unit->second);
  }
}

void ResourceDownloadManager::LookAfterHold(const std::string& id, ResourceDownloadUnit& unit) {
  if (storeIsHeld()) return heldDemands_.push_back(id);
  unit.awaitingStore = false;
  if (!IsCurrent(*unit.node)) FollowCurrentVersion(unit);
  std::optional<Answer> answer;
  try {
    answer = LookInStore(*unit.node);
  } catch (const Exception& failure) {
    answer = Answer{nullptr, failure.ToString()};
  }
  if (!answer) {
    l1Queue_.push_back(id);
    return L1QueueDowload();
  }
  unit.pending = false;
  Finish(std::exchange(unit.task, nullptr), *answer);
}

void ResourceDownloadManager::CollectPreloadFilePerframe() {
  ResumeIfReleased();
  // A waiting task's subscriber may have reset the manager.
  if (storeIsHeld() || !inited_) return;
  const int64_t start = RealTimer::elapsedMilliseconds();
  while (preloadIndex_ < preloadFiles_.size()) {
    const String id = preloadFiles_[preloadIndex_++];
    Log::Info("ResourceDownloadManager::CollectPreloadFilePerframe begin to download {}",
              id.text());
    const Ref<AssetNode> node = assetConfig_ ? assetConfig_->Find(id) : nullptr;
    if (!node) {
      Log::Info(
          "ResourceDownloadManager::CollectPreloadFilePerframe {} doest exist in asset config",
          id.text());
      continue;
    }
    if (!queueUnitsMap_.contains(id.text())) CollectPreloadFile(node);
    if (RealTimer::elapsedMilliseconds() - start > kPreloadMillisecondsPerFrame) break;
  }

  L2QueueDowload();
  if (preloadIndex_ < preloadFiles_.size()) return;
  GlobalScheduler::RemoveLimitUpdator(frameCollectHandler_);
  if (!persistentCachePath_.empty()) Files::DeleteDirectory(persistentCachePath_);
}

void ResourceDownloadManager::CollectPreloadFile(const Ref<AssetNode>& item) {
  const AssetNode& node = *item;
  const std::string& id = node.id.text();
  if (!StaysInsideFolder(node.url())) return Log::Error("{}", UnsafeEntryText(id, node.url()));
  if (const std::optional<Answer> answer = LookInStore(node)) {
    if (!answer->error.isNull()) Log::Error("{}", answer->error.text());
    return;
  }

  UnitFor(item);
  l2Queue_.push_back(id);
  Log::Info("ResourceDownloadManager::CollectPreloadFilePerframe add to l2queue {}", id);
}

void ResourceDownloadManager::L2QueueDowload() {
  const bool passIsOver = l2Queue_.empty() && preloadIndex_ == preloadFiles_.size();
  if (passIsOver && !failedUnits_.empty()) DownloadFailedAssets();

  while (curL2QueueConcurrentTask_ < kMaxL2QueueConcurrentTask && !l2Queue_.empty()) {
    const std::string id = TakeFirst(l2Queue_);
    ++curL2QueueConcurrentTask_;
    queueUnitsMap_.at(id).pending = true;
    l1Queue_.push_back(id);
    Log::Info("ResourceDownloadManager::L2QueueDowload add to l1queue {}", id);
  }
  L1QueueDowload();
}

void ResourceDownloadManager::DownloadFailedAssets() {
  for (auto& [id, unit] : queueUnitsMap_) unit.errorTime = 0;
  l2Queue_ = std::exchange(failedUnits_, {});
}

void ResourceDownloadManager::L1QueueDowload() {
  while (curL1QueueConcurrentTask_ < kMaxL1QueueConcurrentTask && !l1Queue_.empty()) {
    const std::string id = TakeFirst(l1Queue_);
    ResourceDownloadUnit& unit = queueUnitsMap_.at(id);
    ++curL1QueueConcurrentTask_;

    const String& server = cdnList_[downdUrlIndexMap_[id]++ % cdnList_.size()];
    const std::string address = ContentAddress(server, unit.srcUrl, unit.version);
    unit.downloader = ResourceDownloader::StartNew(
        address, unit.expected, JoinPath(temporaryCachePath_, NewGuid()),
        [self = Ref(this), id](const auto&) { self->OnDownloaderComplete(id); }, nullptr,
        kNoStallCheck, true, true);
    Log::Info("ResourceDownloadManager::L1QueueDowload start download {}", address);
  }
}

void ResourceDownloadManager::OnDownloaderComplete(const std::string& id) {
  ResourceDownloadUnit& unit = queueUnitsMap_.at(id);
  if (storeIsHeld()) {
    heldDownloads_.emplace_back(id, unit.downloader);
    return;
  }
  const Ref<ResourceDownloader> downloader = std::exchange(unit.downloader, nullptr);
  const Ref<ResourceDownloadTask> task = std::exchange(unit.task, nullptr);
  unit.pending = false;
  Lower(curL1QueueConcurrentTask_);
  if (!task) Lower(curL2QueueConcurrentTask_);

  if (!IsCurrent(*unit.node)) {
    // The store has moved on while this downloaded. Whoever waits gets the version it holds now.
    Discard(*downloader);
    if (task && FollowCurrentVersion(unit)) {
      unit.pending = true;
      unit.task = task;
      LookAfterHold(id, unit);
    } else {
      queueUnitsMap_.erase(id);
      if (task) Finish(task, {nullptr, OutdatedText(id)});
    }
    return L2QueueDowload();
  }

  Answer answer;
  if (std::string error = PlaceDownload(*downloader, unit.storagePath); error.empty()) {
    unit.errorTime = 0;
    unit.totalErrorTime = 0;
    answer.storagePath = unit.storagePath;
  } else {
    OnFileError(id, unit);
    answer.error = error;
  }
  Discard(*downloader);
  // The task's subscribers come last: they may ask for more files, or reset the manager.
  if (task) Finish(task, answer);
  L2QueueDowload();
}

void ResourceDownloadManager::OnFileError(const std::string& id, ResourceDownloadUnit& unit) {
  if (++unit.totalErrorTime > kMaxFailures) return;
  (++unit.errorTime <= kMaxFailuresInARow ? l2Queue_ : failedUnits_).push_back(id);
}

void ResourceDownloadManager::Finish(const Ref<ResourceDownloadTask>& task, Answer answer) {
  task->DispatchAsyncOperationComplete(std::move(answer.storagePath), std::move(answer.error));
  downloadTaskPool_.Recycle(task);
}

}  // namespace kr
