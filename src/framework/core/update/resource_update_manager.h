#pragma once

#include <memory>
#include <optional>

#include "framework/core/update/update_settings.h"
#include "platform/engine/scene/routine.h"

namespace kr {

class DownloadBatch;
class PatchArchive;
class SilentDownloadPatchContext;
class StoreChange;
class UpdatePlan;

/// The hot update: brings the downloaded asset store up to a newer catalogue of the content server.
/// Everything is first fetched into "TempAssets"; the store itself changes only under the marker
/// "Assets.block", so that the next start can tell an update that was cut short. Main thread only.
class ResourceUpdateManager final : public Extends<ResourceUpdateManager> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.ResourceUpdateManager", Module::Framework);

  static constexpr std::string_view kBlockFileName = "Assets.block";
  /// The preference that holds the folder of the downloads in progress, as last configured, so
  /// that a repair at start-up empties the folder that the update really uses.
  static constexpr std::string_view kTempFolderKey = "HotUpdateTempFolder";
  static constexpr int kDefaultRetryCount = 3;
  static constexpr int kDefaultMaxDownloadNum = 4;
  static constexpr int kDefaultTimeout = 10;

  enum class UpdateResult { None, Success, Failed };
  friend constexpr TypeDecl DeclareType(UpdateResult) {
    return DeclareEnum("Korvalith.ResourceUpdateManager+UpdateResult", Module::Framework);
  }

  /// One serves for all the reports of an update. While a patch is unpacked it counts entries.
  class UpdateProgressContext final : public Extends<UpdateProgressContext> {
   public:
    static constexpr TypeDecl kType =
        DeclareClass("Korvalith.ResourceUpdateManager+UpdateProgressContext", Module::Framework);

    int downloadedFileNum = 0;
    int totalFileNum = 0;
    uint64_t downloadedBytes = 0;
    uint64_t totalBytes = 0;
  };

  using ProgressCallback = Action<Ref<UpdateProgressContext>>;
  /// The text is null unless the update failed.
  using CompleteCallback = Action<UpdateResult, String>;

  static Ref<ResourceUpdateManager> instance();

  /// False, once, if an update of that store was cut short: the marker is deleted.
  static bool ValidateUpdateComplete(const String& lastUpdateSavePath);

  ResourceUpdateManager();
  ~ResourceUpdateManager() override;

  /// Resets first. Numbers of 0 or less and a null comparer stand for the defaults. The callback
  /// stores the new catalogue, usually through `AssetConfig::UpdateDefault`.
  void Configure(const String& cdn, const String& persistDataPath, const String& temporaryCachePath,
                 const UpdateSettings::SaveCallback& saveAssetConfigCallback, int maxDownloadNum,
                 int retryCount, const UpdateSettings::VersionComparer& versionCompareFunc);

  /// An update that is not reset reports exactly one result. While one runs, a further call only
  /// replaces the callbacks. The warm version and id name a catalogue that a silent download has
  /// stored. One that finds the store marked by an update that failed midway starts over from the
  /// package, as the next start would: `local` is then not what the store holds.
  void Start(const Ref<AssetConfig>& local, const String& remoteConfigVer,
             const String& remoteConfigUrl, const ProgressCallback& progress,
             const CompleteCallback& complete);
  void Start(const Ref<AssetConfig>& local, const String& remoteConfigVer,
             const String& remoteConfigUrl, const String& warmConfigVer, const String& warmConfigId,
             const ProgressCallback& progress, const CompleteCallback& complete);

  /// Fetches the catalogue whose MD5 text is the identifier, and its patch, for a later update.
  /// It never works beside an update: it waits for one that runs, and one that starts to download
  /// stops it.
  void SilentDownloadPatch(const Ref<AssetConfig>& local, const String& remoteConfigVer,
                           const String& remoteConfigUrl,
                           const String& remoteConfigUniqueIdentifier,
                           const Action<String, String>& complete);

  /// Stops everything, without a result, and forgets the configuration.
  void Reset();

  /// Unpacks an archive over several frames, reporting progress as an update does.
  Routine UncompressFromZip(std::string archivePath, std::string outFolder,
                            Ref<UpdateProgressContext> context);

  /// Seconds without a new byte after which a request fails; 0 or less for never.
  int timeout() const { return timeout_; }
  void setTimeout(int seconds) { timeout_ = seconds; }

  /// The store's folder; null until configured.
  const String& storagePath() const { return storagePath_; }

 private:
  /// What one update works with. Any callback may reset the manager, or start another update.
  struct Job {
    Ref<ResourceUpdateManager> keepAlive;
    UpdateSettings settings;
    int resetCount;
    Ref<AssetConfig> local;
    /// The store was found marked: it is emptied before it changes, and `local` is the package's.
    bool startsOver = false;
    std::string remoteConfigUrl;
    std::optional<std::string> remoteConfigBytes;
    Ref<UpdateProgressContext> progress = New<UpdateProgressContext>();
  };

  Routine Update(Job job);
  static Ref<AssetConfig> ReadCatalogue(Job& job);
  std::optional<UpdatePlan> PlanIfNewer(const Job& job, const Ref<AssetConfig>& remote) const;
  void BeginDownloads(const Job& job, const UpdatePlan& plan);
  bool ContinueDownloads(const Job& job);
  void BeginUnpacking(const PatchArchive& archive, const Ref<UpdateProgressContext>& context) const;
  /// After a slice of unpacking, which left more to do or not; says which.
  bool ReportUnpacking(const PatchArchive& archive, bool hasMore,
                       const Ref<UpdateProgressContext>& context) const;
  /// Throws unless the store then holds that catalogue.
  void Save(const Job& job, const Ref<AssetConfig>& remote, StoreChange& change) const;
  void ReportProgress(const Ref<UpdateProgressContext>& context) const;

  bool WasReset(const Job& job) const { return job.resetCount != resetCount_; }
  /// Follows every call into a script, and ends the routine by throwing.
  void StopIfReset(int resetCount) const;

  void CompleteNextFrame(UpdateResult result, const String& error);
  void OnUpdateComplete(UpdateResult result, const String& error);
  void StopSilentDownload();

  std::optional<UpdateSettings> settings_;
  String storagePath_;
  int timeout_ = kDefaultTimeout;

  bool inUpdate_ = false;
  int resetCount_ = 0;
  ProgressCallback progressCallback_;
  CompleteCallback completeCallback_;
  int delayNotifier_ = 0;
  Ref<RoutineHandle> updateCoroutine_;
  std::unique_ptr<DownloadBatch> currentDownloaders_;
  Ref<SilentDownloadPatchContext> sdpContext_;
};

}  // namespace kr
