/*
 * Builds the two chains of steps that load an asset out of bundles, one that finishes at once and
 * one that waits for tasks. Each step finds the load item in the context and works on its shared
 * state: the flat dependency list comes first, then the bundles of the entries, then the item's
 * own asset. The asynchronous chain also downloads remote bundles before it opens any. What one
 * step leaves in `url`, `urlMode`, `bundleHandle` and `assetHandle` is what later ones read, so
 * their order matters.
 */
#include "framework/core/bundle_mode/bundle_pipes.h"

#include <algorithm>

#include "framework/core/bundle_mode/asset_bundle_load_item.h"
#include "framework/core/bundle_mode/bundle_load_handle.h"
#include "framework/core/bundle_mode/bundle_load_manager.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/resources/resource_helper.h"
#include "framework/core/tasks/kr_task_list.h"
#include "framework/core/tasks/pooled_async_kr_task.h"

namespace kr {
namespace {

using Items = AssetBundleLoadItem::Items;

// The cast is unchecked, so these pipes may only be given contexts whose item is an
// `AssetBundleLoadItem`.
AssetBundleLoadItem& ItemOf(const IResourcePipelineContext& context) {
  return static_cast<AssetBundleLoadItem&>(*context.item());
}

Items DependenciesFirst(AssetBundleLoadItem& item) {
  const Items flat = ResourceHelper::GetFixedFlatDependences(item);
  return {flat.rbegin(), flat.rend()};
}

bool IsRemote(const AssetBundleLoadItem* entry) {
  return entry->urlMode == AssetBundleUrlMode::Remote;
}

/// A downloaded bundle that does not open has been deleted, so the next load is to fetch it again.
void ForgetDownload(AssetBundleLoadItem& entry) {
  // Only a downloaded entry has a `url` that differs from the catalogue's, so the others have
  // nothing to undo.
  if (entry.urlMode != AssetBundleUrlMode::Local) return;
  entry.url = entry.node->url().text();
  entry.urlMode = AssetBundleUrlMode::Remote;
}

/// Null when there is nothing to wait for.
Ref<KRTask> BeginTogether(const std::vector<Ref<KRTask>>& tasks, bool errorWhenAnyFailed) {
  if (tasks.empty()) return nullptr;
  const Ref<KRTaskList> list = New<KRTaskList>("TaskList", false, errorWhenAnyFailed);
  for (const Ref<KRTask>& task : tasks) list->Add(task);
  list->setAsyncMode(true);
  list->Begin();
  return list;
}

/// The item's own count comes with its asset handle.
ResourceError KeepAssetHandle(AssetBundleLoadItem& item, Ref<IUAssetLoadHandle> handle) {
  if (!handle) return ResourceError::AssetLoadError;
  item.assetHandle = std::move(handle);
  // Counted only when the handle is first stored: later loads find `assetHandle` set and do not
  // come here.
  ++item.objRefCount;
  return ResourceError::None;
}

class FlatBundleDependencePipe final : public IResourceLoadPipe {
  Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError&) const override {
    AssetBundleLoadItem& item = ItemOf(context);
    if (!item.dependence.empty() && item.flatDependence.empty()) {
      item.flatDependence = ResourceHelper::ProcessLoadDependence(item);
    }
    return nullptr;
  }
};

class LoadBundleFromDiskPipe final : public IResourceLoadPipe {
  Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError& error) const override {
    AssetBundleLoadItem& item = ItemOf(context);
    // First, so that the release after a failure closes whatever did open.
    item.HoldBundles();
    for (AssetBundleLoadItem* entry : DependenciesFirst(item)) {
      Ref<IBundleLoadHandle>& handle = entry->bundleHandle;
      if (!handle) handle = BundleLoadManager::instance().LoadBundle(entry->url);
      // `bundle()` also finishes an open that an asynchronous load has begun, so this step can
      // share its handle.
      if (!handle || !handle->bundle()) {
        ForgetDownload(*entry);
        error = ResourceError::FileNotFound;
        break;
      }
    }
    return nullptr;
  }
};

class LoadAssetFromBundlePipe final : public IResourceLoadPipe {
  Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError& error) const override {
    AssetBundleLoadItem& item = ItemOf(context);
    if (item.assetHandle) return nullptr;
    error = item.bundleHandle
                ? KeepAssetHandle(item, item.bundleHandle->LoadAsset(item.id, context.type()))
                : ResourceError::HandleLostWhenLoadAsset;
    return nullptr;
  }
};

class DownLoadBundlePipe final : public IResourceLoadPipe {
  Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError&) const override {
    std::vector<Ref<KRTask>> downloads;
    for (AssetBundleLoadItem* entry : ResourceHelper::GetFixedFlatDependences(ItemOf(context))) {
      if (IsRemote(entry)) downloads.push_back(MakeDownloadTask(*entry));
    }
    return BeginTogether(downloads, /*errorWhenAnyFailed=*/true);
  }

  static Ref<KRTask> MakeDownloadTask(AssetBundleLoadItem& entry) {
    const auto start = [&entry](auto&) -> Ref<IAsyncBase> {
      return ResourceDownloadManager::instance()->DownloadSingle(entry.node);
    };
    const auto readError = [](auto&, IAsyncBase& work) {
      const bool failed = !static_cast<IResourceDownloadTask&>(work).error().empty();
      return failed ? ResourceError::DownloadAssetError : ResourceError::None;
    };
    const auto takeResult = [&entry](auto&, IAsyncBase& work) {
      // Another load may have finished the same download first; its result then stands.
      if (!IsRemote(&entry)) return;
      entry.url = static_cast<IResourceDownloadTask&>(work).storagePath().text();
      entry.urlMode = AssetBundleUrlMode::Local;
    };
    return PooledAsyncKRTask::Allocate(&entry, nullptr, start, readError, takeResult);
  }
};

class AsyncLoadBundleFromDiskPipe final : public IResourceLoadPipe {
  Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError& error) const override {
    AssetBundleLoadItem& item = ItemOf(context);
    const Items entries = DependenciesFirst(item);
    // Checked before any count is taken, so that this way out adds nothing to release.
    if (std::any_of(entries.begin(), entries.end(), IsRemote)) {
      // If this load waited for a download, another has found the entry missing meanwhile.
      context.setCanRewind(true);
      error = ResourceError::LoadModeInvalid;
      return nullptr;
    }

    item.HoldBundles();
    std::vector<Ref<KRTask>> opens;
    for (AssetBundleLoadItem* entry : entries) {
      if (!IsOpen(*entry)) opens.push_back(MakeOpenTask(*entry, context));
    }
    return BeginTogether(opens, /*errorWhenAnyFailed=*/false);
  }

  static bool IsOpen(const AssetBundleLoadItem& entry) {
    // `isCompleted()` must come before `bundle()`, which would finish a pending open on the spot
    // and stall the caller.
    return entry.bundleHandle && entry.bundleHandle->isCompleted() && entry.bundleHandle->bundle();
  }

  // The context aborts its task before it ends, so the task may borrow it.
  static Ref<KRTask> MakeOpenTask(AssetBundleLoadItem& entry, IResourcePipelineContext& context) {
    // Noted now: the first load to hear of a failure changes the mode under all the others.
    const bool mayBeRemote = entry.urlMode == AssetBundleUrlMode::NotSure;
    // Turns a failed entry into one to download: `NotSure` becomes `Remote`, and `Local` goes back
    // to `Remote` with its catalogue url. Only an entry that was `NotSure` when the task was made
    // lets the context rewind, so a downloaded bundle that fails does not ask for another round
    // here.
    const auto fail = [&entry, &context, mayBeRemote] {
      if (mayBeRemote) context.setCanRewind(true);
      if (entry.urlMode == AssetBundleUrlMode::NotSure) entry.urlMode = AssetBundleUrlMode::Remote;
      ForgetDownload(entry);
    };
    const auto start = [&entry, fail](auto&) {
      Ref<IBundleLoadHandle>& handle = entry.bundleHandle;
      if (!handle) handle = BundleLoadManager::instance().LoadBundleAsync(entry.url);
      if (!handle) fail();
      return handle;
    };
    const auto readError = [&entry, fail](auto&, IAsyncBase& work) {
      auto& handle = static_cast<IBundleLoadHandle&>(work);
      if (handle.bundle()) return ResourceError::None;
      fail();
      // Several loads may wait on one handle. The first to see it fail gives back the entry's
      // count and clears the field; the check keeps the others from giving it back twice or
      // closing a newer handle.
      if (entry.bundleHandle == &handle) {
        BundleLoadManager::instance().UnloadBundle(std::exchange(entry.bundleHandle, {}), true);
      }
      return ResourceError::FileNotFound;
    };
    return PooledAsyncKRTask::Allocate(&entry, nullptr, start, readError);
  }
};

class AsyncLoadAssetFromBundlePipe final : public IResourceLoadPipe {
  Ref<KRTask> Handle(IResourcePipelineContext& context, ResourceError& error) const override {
    AssetBundleLoadItem& item = ItemOf(context);
    // A handle left by an earlier load, finished or not, is waited for instead of loading again.
    // After an error the handle is still null and no task is returned.
    if (!item.assetHandle) error = StartLoad(item, context.type());
    return item.assetHandle ? WaitForAsset(item) : nullptr;
  }

  static ResourceError StartLoad(AssetBundleLoadItem& item, const Type* type) {
    if (!item.bundleHandle) return ResourceError::AssetLoadError;
    // `LoadAssetAsync` on an unfinished bundle would force the open to end at once, so it is
    // refused.
    if (!item.bundleHandle->isCompleted()) return ResourceError::BundleRequestNotComplete;
    return KeepAssetHandle(item, item.bundleHandle->LoadAssetAsync(item.id, type));
  }
};

}  // namespace

// Nothing here downloads, so a bundle that is in no search path ends the load with `FileNotFound`.
PipeList MakeSyncBundlePipes() {
  return MakePipes<FlatBundleDependencePipe, LoadBundleFromDiskPipe, LoadAssetFromBundlePipe>();
}

// Downloading has to come before opening, because the opening step turns away any entry that is
// still remote.
PipeList MakeAsyncBundlePipes() {
  return MakePipes<FlatBundleDependencePipe, DownLoadBundlePipe, AsyncLoadBundleFromDiskPipe,
                   AsyncLoadAssetFromBundlePipe>();
}

}  // namespace kr
