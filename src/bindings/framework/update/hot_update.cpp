#include "bindings/wrap/rows.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/update/resource_update_manager.h"

namespace kr {
namespace {

using UpdateProgressContext = ResourceUpdateManager::UpdateProgressContext;

void Describe(Wrap<ResourceUpdateManager>& w) {
  using Manager = ResourceUpdateManager;
  using Config = const Ref<AssetConfig>&;
  using Text = const String&;
  using Progress = const Manager::ProgressCallback&;
  using Complete = const Manager::CompleteCallback&;

  w.Constructor<>();
  w.Method<&Manager::Configure>(
      "Configure(cdn, persistDataPath, temporaryCachePath, saveAssetConfigCallback, "
      "maxDownloadNum, retryCount, versionCompareFunc)",
      2825081408);
  w.Static<&Manager::ValidateUpdateComplete>("ValidateUpdateComplete(lastUpdateSavePath)",
                                             253657080);
  w.Method<Overload<Config, Text, Text, Progress, Complete>(&Manager::Start)>(
      "Start(local, remoteConfigVer, remoteConfigUrl, progress, complete)", 463880672);
  w.Method<Overload<Config, Text, Text, Text, Text, Progress, Complete>(&Manager::Start)>(
      "Start(local, remoteConfigVer, remoteConfigUrl, warmConfigVer, warmConfigId, progress, "
      "complete)",
      1102926160);
  w.Method<&Manager::SilentDownloadPatch>(
      "SilentDownloadPatch(local, remoteConfigVer, remoteConfigUrl, remoteConfigUniqueIdentifier, "
      "complete)",
      790891987);
  w.Method<&Manager::Reset>("Reset", 1687759815);
  w.Property<&Manager::timeout, &Manager::setTimeout>("timeout", 2800180159, 2591682855);
  w.Property<&Manager::storagePath>("storagePath", 3073611707);
  w.Property<&Manager::instance>("instance", 4056255476);
}

void Describe(Wrap<UpdateProgressContext>& w) {
  w.Constructor<>();
  w.Field<&UpdateProgressContext::downloadedFileNum>("downloadedFileNum");
  w.Field<&UpdateProgressContext::totalFileNum>("totalFileNum");
  w.Field<&UpdateProgressContext::downloadedBytes>("downloadedBytes");
  w.Field<&UpdateProgressContext::totalBytes>("totalBytes");
}

void Describe(Wrap<ResourceDownloadManager>& w) {
  w.Method<&ResourceDownloadManager::Init>(
      "Init(preloadFiles, assetConfig, cdnList, persistentPath, temporaryCachePath)", 3691878248);
  w.Method<&ResourceDownloadManager::Reset>("Reset", 1687759815);
  w.Method<&ResourceDownloadManager::DownloadAll>("DownloadAll", 1032308132);
  w.Property<&ResourceDownloadManager::instance>("instance", 3770408151);
}

}  // namespace

void AddHotUpdateRows(Rows& rows) {
  rows.Add<ResourceUpdateManager>(Describe);
  rows.Add<UpdateProgressContext>(Describe);
  rows.Add<ResourceDownloadManager>(Describe);
}

}  // namespace kr
