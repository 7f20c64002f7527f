#include "framework/core/update/resource_update_manager.h"

#include "base/service.h"
#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/scheduler/coroutine_provider.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/update/catalogue_fetch.h"
#include "framework/core/update/download_batch.h"
#include "framework/core/update/patch_archive.h"
#include "framework/core/update/silent_download_patch_context.h"
#include "framework/core/update/store_change.h"
#include "framework/core/util/memory_environment.h"
#include "framework/core/util/memory_stream.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/preferences.h"

namespace kr {
namespace {

constexpr char kPatchSwitchKey[] = "HOT_UPDATE_PATCH_ON";

struct SharedUpdateManager {
  Ref<ResourceUpdateManager> manager = New<ResourceUpdateManager>();
};

String FailureText(const std::exception& failure) {
  return std::string("HotUpdate:") + failure.what();
}

std::string Serialized(const Ref<AssetConfig>& catalogue) {
  MemoryStream content;
  AssetConfigSerializer::SerializeAssetsConfig(content, false, catalogue);
  return content.bytes();
}

/// Compares what the catalogues say, not how a script's writer spelt it.
bool Holds(const std::string& file, const Ref<AssetConfig>& catalogue) {
  const Ref<AssetConfig> stored = AssetConfig::LoadFromDisk(file);
  return stored && Serialized(stored) == Serialized(catalogue);
}

/// An archive that cannot be used is deleted, or every later update would find it complete.
template <class Step>
auto DeletePatchIfDamaged(const UpdatePlan& plan, Step step) {
  try {
    return step();
  } catch (const InvalidDataException&) {
    Files::Delete(plan.downloads().front().file.path());
    throw;
  }
}

std::optional<PatchArchive> OpenPatch(const UpdatePlan& plan) {
  if (!plan.usesPatch()) return std::nullopt;
  const std::string& path = plan.downloads().front().file.path();
  return DeletePatchIfDamaged(plan, [&path] { return PatchArchive(path); });
}

/// What an empty store leaves the game with.
Ref<AssetConfig> PackageCatalogue() {
  Ref<AssetConfig> packaged = AssetConfig::LoadFromPackage(AssetConfig::kAssetConfigFileName);
  if (!packaged) {
    packaged = New<AssetConfig>();
    packaged->version = "0";
  }
  return packaged;
}

/// After a failed change of the store: a retry needs the downloads where it looks for them, unless
/// the store's catalogue is the new one, which the callback may have stored before the failure. The
/// game then runs by it, and needs its files. Read again, as the failure may have been a read; one
/// that still cannot be read may be either, and leaves the files. True if the store's catalogue is
/// the new one.
bool KeepOrTakeBack(const UpdatePlan& plan, const Ref<AssetConfig>& remote,
                    const std::string& storeFolder, ResourceDownloadManager::StoreHold& hold) {
  const std::string saved = JoinPath(storeFolder, AssetConfig::kAssetConfigFileName);
  if (Holds(saved, remote)) {
    hold.Changed(storeFolder, remote);
    return true;
  }
  if (!Files::Exists(saved) || AssetConfig::LoadFromDisk(saved)) plan.TakeBackDownloads();
  return false;
}

/// Deletes the drafts that the archive has left unplaced, however the change ends: by a failure,
/// or a reset while it unpacks. The store stays marked, but lists only files of its own.
class PatchDrafts {
 public:
  PatchDrafts(PatchArchive* archive, std::string storeFolder)
      : archive_(archive), storeFolder_(std::move(storeFolder)) {}
  PatchDrafts(const PatchDrafts&) = delete;
  PatchDrafts& operator=(const PatchDrafts&) = delete;
  ~PatchDrafts() {
    if (archive_) archive_->DiscardDrafts(storeFolder_);
  }

  std::vector<std::string> paths() const {
    return archive_ ? archive_->Drafts(storeFolder_) : std::vector<std::string>{};
  }

  /// Renames each into its place: withheld before, as the rename may fail after it replaced the
  /// file, and noted as changed after.
  void Place(StoreChange& change) const {
    if (!archive_) return;
    archive_->Place(storeFolder_, [&change](const std::string& target) { change.Writing(target); });
    for (const PatchArchive::FileEntry& file : archive_->files()) {
      change.Changed(JoinPath(storeFolder_, file.name));
    }
  }

 private:
  PatchArchive* archive_;
  std::string storeFolder_;
};

void RememberTempFolder(const std::string& folder) {
  if (Preferences::GetString(ResourceUpdateManager::kTempFolderKey) == folder) return;
  Preferences::SetString(ResourceUpdateManager::kTempFolderKey, folder);
  Preferences::Save();
}

}  // namespace

Ref<ResourceUpdateManager> ResourceUpdateManager::instance() {
  return Service<SharedUpdateManager>().manager;
}

bool ResourceUpdateManager::ValidateUpdateComplete(const String& lastUpdateSavePath) {
  const std::string marker = StoreChange::MarkerIn(lastUpdateSavePath.value());
  if (!Files::Exists(marker)) return true;
  Files::Delete(marker);
  // Or a power cut could bring it back after what the caller does about it.
  Files::Flush(lastUpdateSavePath.value());
  return false;
}

ResourceUpdateManager::ResourceUpdateManager() = default;
ResourceUpdateManager::~ResourceUpdateManager() = default;

void ResourceUpdateManager::Configure(const String& cdn, const String& persistDataPath,
                                      const String& temporaryCachePath,
                                      const UpdateSettings::SaveCallback& saveAssetConfigCallback,
                                      int maxDownloadNum, int retryCount,
                                      const UpdateSettings::VersionComparer& versionCompareFunc) {
  Reset();
  UpdateSettings settings{
      .cdn = cdn.text(),
      .storeFolder = JoinPath(persistDataPath.value(), kRemoteAssetsFolder),
      .tempFolder = JoinPath(temporaryCachePath.value(), kTempAssetsFolder),
      .maxDownloadNum = maxDownloadNum > 0 ? maxDownloadNum : kDefaultMaxDownloadNum,
      .retryCount = retryCount > 0 ? retryCount : kDefaultRetryCount,
      .versionCompareFunc = versionCompareFunc,
      .saveAssetConfigCallback = saveAssetConfigCallback};
  if (!versionCompareFunc) settings.versionCompareFunc = &AssetConfig::VersionCompare;

  storagePath_ = settings.storeFolder;
  RememberTempFolder(settings.tempFolder);
  Files::CreateDirectory(settings.tempFolder);
  Files::CreateDirectory(JoinPath(settings.storeFolder, "Assemblies"));
  Files::CreateDirectory(JoinPath(settings.storeFolder, "Bundles"));
  settings_ = std::move(settings);
}

void ResourceUpdateManager::Start(const Ref<AssetConfig>& local, const String& remoteConfigVer,
                                  const String& remoteConfigUrl, const ProgressCallback& progress,
                                  const CompleteCallback& complete) {
  Start(local, remoteConfigVer, remoteConfigUrl, nullptr, nullptr, progress, complete);
}

void ResourceUpdateManager::Start(const Ref<AssetConfig>& local, const String& remoteConfigVer,
                                  const String& remoteConfigUrl, const String& warmConfigVer,
                                  const String& warmConfigId, const ProgressCallback& progress,
                                  const CompleteCallback& complete) {
  if (!settings_) throw InvalidOperationException("Start without configured");
  progressCallback_ = progress;
  completeCallback_ = complete;
  if (std::exchange(inUpdate_, true)) return;

  Job job{this, *settings_, resetCount_, local, false, remoteConfigUrl.text()};
  try {
    // An update that failed midway leaves a mix of two versions, which no catalogue describes,
    // under the marker. The next start would empty the store, and so does this update.
    if (Files::Exists(StoreChange::MarkerIn(job.settings.storeFolder))) {
      job.local = PackageCatalogue();
      job.startsOver = true;
    }
    const bool isNewer = job.settings.IsOlder(job.local->version, remoteConfigVer);
    if (WasReset(job)) return;
    if (!isNewer) return CompleteNextFrame(UpdateResult::None, nullptr);
    if (remoteConfigVer == warmConfigVer && !warmConfigId.empty()) {
      job.remoteConfigBytes =
          TempFile::OfCatalogue(job.settings.tempFolder, warmConfigId).ReadIfDigestIs(warmConfigId);
    }
  } catch (const std::exception& failure) {
    if (!WasReset(job)) CompleteNextFrame(UpdateResult::Failed, FailureText(failure));
    return;
  }

  // With a warm catalogue the first step can be the last, and its callback may start another.
  Ref<RoutineHandle> routine = CoroutineProvider::instance()->StartRoutine(Update(std::move(job)));
  if (routine && !routine->isDone()) updateCoroutine_ = std::move(routine);
}

Routine ResourceUpdateManager::Update(Job job) {
  const UpdateSettings& settings = job.settings;
  UpdateResult result = UpdateResult::Success;
  String error;
  try {
    CatalogueFetch fetch(job.remoteConfigUrl, settings.retryCount);
    if (!job.remoteConfigBytes) {
      while (fetch.Continue(timeout_)) co_await Wait::NextFrame();
      job.remoteConfigBytes = fetch.TakeBytes();
    }
    const Ref<AssetConfig> remote = ReadCatalogue(job);
    const std::optional<UpdatePlan> plan = PlanIfNewer(job, remote);

    if (!plan) {
      result = UpdateResult::None;
    } else {
      if (plan->addsEntries()) {
        BeginDownloads(job, *plan);
        while (ContinueDownloads(job)) co_await Wait::NextFrame();
        currentDownloaders_->FinishWriting();
      }
      std::optional<PatchArchive> archive = OpenPatch(*plan);
      while (archive && DeletePatchIfDamaged(*plan, [&] { return archive->Check(); })) {
        co_await Wait::NextFrame();
      }
      if (archive) DeletePatchIfDamaged(*plan, [&] { plan->CheckPatch(*archive); });

      // The game's own downloads wait, or an old version could land over a new one.
      ResourceDownloadManager::StoreHold hold = ResourceDownloadManager::instance()->HoldStore();
      StoreChange change(settings.storeFolder);
      // Until the catalogue is stored the game loads by the old one, in the frames that a patch
      // takes to unpack too: so it unpacks into drafts, and the store's files change only in the
      // frame that stores the catalogue.
      const PatchDrafts drafts(archive ? &*archive : nullptr, settings.storeFolder);
      if (archive) {
        job.progress->downloadedBytes = job.progress->totalBytes = 0;
        BeginUnpacking(*archive, job.progress);
        while (ReportUnpacking(*archive, archive->Draft(settings.storeFolder), job.progress)) {
          co_await Wait::NextFrame();
        }
      }
      // Before anything is placed, the store's catalogue can only be an earlier attempt's: what
      // fails here is not to be taken for the new one stored.
      if (job.startsOver) change.EmptyStore(drafts.paths());
      plan->DeleteAssets(change);
      try {
        if (archive) {
          drafts.Place(change);
        } else {
          plan->PlaceDownloads(change);
        }
        Save(job, remote, change);
        change.Stored();
      } catch (...) {
        // The store stays marked. A failed flush below takes nothing back: what the disk holds of
        // the downloads is then unknown.
        bool isStored = false;
        Guarded([&] { isStored = KeepOrTakeBack(*plan, remote, settings.storeFolder, hold); });
        if (isStored) change.Stored();
        throw;
      }
      hold.Changed(settings.storeFolder, remote);
      change.Finish();
      Guarded([&settings] { Files::DeleteDirectory(settings.tempFolder); });
    }
  } catch (const std::exception& failure) {
    result = UpdateResult::Failed;
    error = FailureText(failure);
  }
  if (!WasReset(job)) OnUpdateComplete(result, error);
}

Ref<AssetConfig> ResourceUpdateManager::ReadCatalogue(Job& job) {
  const std::optional<std::string> bytes = std::exchange(job.remoteConfigBytes, std::nullopt);
  Ref<AssetConfig> remote = bytes ? AssetConfigSerializer::ReadConfig(*bytes, true) : nullptr;
  if (!remote) throw IOException("Download remoteConfig at " + job.remoteConfigUrl + " failed");
  return remote;
}

std::optional<UpdatePlan> ResourceUpdateManager::PlanIfNewer(const Job& job,
                                                             const Ref<AssetConfig>& remote) const {
  if (!job.settings.IsOlder(job.local->version, remote->version)) return std::nullopt;
  StopIfReset(job.resetCount);
  return UpdatePlan(job.local, remote, job.settings, MemoryEnvironment::HasValue(kPatchSwitchKey));
}

void ResourceUpdateManager::BeginDownloads(const Job& job, const UpdatePlan& plan) {
  if (sdpContext_ && sdpContext_->hasStarted()) StopSilentDownload();
  currentDownloaders_ = std::make_unique<DownloadBatch>(plan, job.settings);

  job.progress->totalFileNum = currentDownloaders_->totalFiles();
  job.progress->downloadedFileNum = currentDownloaders_->completedFiles();
  job.progress->totalBytes = currentDownloaders_->totalBytes();
  job.progress->downloadedBytes = currentDownloaders_->downloadedBytes();
}

bool ResourceUpdateManager::ContinueDownloads(const Job& job) {
  const uint64_t bytes = currentDownloaders_->downloadedBytes();
  if (std::exchange(job.progress->downloadedBytes, bytes) != bytes) ReportProgress(job.progress);

  const bool isRunning = currentDownloaders_->Continue(timeout_);
  job.progress->downloadedFileNum = currentDownloaders_->completedFiles();
  return isRunning;
}

Routine ResourceUpdateManager::UncompressFromZip(std::string archivePath, std::string outFolder,
                                                 Ref<UpdateProgressContext> context) {
  const Ref<ResourceUpdateManager> keepAlive = this;
  PatchArchive archive(archivePath);
  BeginUnpacking(archive, context);
  while (ReportUnpacking(archive, archive.Continue(outFolder), context)) {
    co_await Wait::NextFrame();
  }
}

void ResourceUpdateManager::BeginUnpacking(const PatchArchive& archive,
                                           const Ref<UpdateProgressContext>& context) const {
  context->totalFileNum = archive.entryCount();
  context->downloadedFileNum = 0;
  ReportProgress(context);
}

bool ResourceUpdateManager::ReportUnpacking(const PatchArchive& archive, bool hasMore,
                                            const Ref<UpdateProgressContext>& context) const {
  context->downloadedFileNum = archive.unpackedFiles();
  if (hasMore) ReportProgress(context);
  return hasMore;
}

void ResourceUpdateManager::Save(const Job& job, const Ref<AssetConfig>& remote,
                                 StoreChange& change) const {
  job.settings.saveAssetConfigCallback(remote);
  StopIfReset(job.resetCount);
  // A script's callback cannot report a failure: what it stored is the only answer.
  const std::string saved = JoinPath(job.settings.storeFolder, AssetConfig::kAssetConfigFileName);
  if (!Holds(saved, remote)) throw IOException("The new catalogue was not saved to " + saved);
  change.Changed(saved);
}

void ResourceUpdateManager::ReportProgress(const Ref<UpdateProgressContext>& context) const {
  const int resetCount = resetCount_;
  Guarded([&] { progressCallback_.Raise(context); });
  StopIfReset(resetCount);
}

void ResourceUpdateManager::StopIfReset(int resetCount) const {
  if (resetCount != resetCount_) throw InvalidOperationException("The update was reset.");
}

void ResourceUpdateManager::CompleteNextFrame(UpdateResult result, const String& error) {
  delayNotifier_ = GlobalScheduler::CallOnceFrame(
      1, [self = Ref(this), result, error](const auto&) { self->OnUpdateComplete(result, error); });
}

void ResourceUpdateManager::OnUpdateComplete(UpdateResult result, const String& error) {
  const CompleteCallback callback = std::exchange(completeCallback_, nullptr);
  inUpdate_ = false;
  updateCoroutine_ = nullptr;
  currentDownloaders_.reset();
  if (sdpContext_) sdpContext_->Start();
  callback.Raise(result, error);
}

void ResourceUpdateManager::SilentDownloadPatch(const Ref<AssetConfig>& local,
                                                const String& remoteConfigVer,
                                                const String& remoteConfigUrl,
                                                const String& remoteConfigUniqueIdentifier,
                                                const Action<String, String>& complete) {
  const SilentDownloadPatchContext::Target target{remoteConfigVer, remoteConfigUrl,
                                                  remoteConfigUniqueIdentifier};
  if (SilentDownloadPatchContext::WasFetched(target)) return;
  if (sdpContext_ && sdpContext_->IsFetching(target)) return;
  if (!settings_) throw InvalidOperationException("SilentDownloadPatch without configured");

  StopSilentDownload();
  sdpContext_ = New<SilentDownloadPatchContext>(*settings_, local->version, target, complete);
  if (!inUpdate_) sdpContext_->Start();
}

void ResourceUpdateManager::StopSilentDownload() {
  if (sdpContext_) std::exchange(sdpContext_, nullptr)->Dispose();
}

void ResourceUpdateManager::Reset() {
  const Ref<ResourceUpdateManager> keepAlive = this;
  ++resetCount_;
  StopSilentDownload();
  settings_.reset();
  inUpdate_ = false;
  GlobalScheduler::RemoveLimitUpdator(delayNotifier_);
  if (updateCoroutine_) std::exchange(updateCoroutine_, nullptr)->Stop();
  progressCallback_ = nullptr;
  completeCallback_ = nullptr;
  currentDownloaders_.reset();
}

}  // namespace kr
