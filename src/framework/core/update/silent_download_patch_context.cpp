#include "framework/core/update/silent_download_patch_context.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/download/content_address.h"
#include "framework/core/download/resource_downloader.h"
#include "framework/core/scheduler/coroutine_provider.h"
#include "framework/core/update/catalogue_fetch.h"
#include "framework/core/update/update_plan.h"
#include "framework/core/util/md5.h"
#include "platform/engine/net/buffer_download_handler.h"
#include "platform/engine/net/web_request_operation.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/preferences.h"

namespace kr {
namespace {

constexpr std::string_view kSilentDownloadPatchIdKey = "SilentDownloadPatchId";
constexpr std::string_view kSilentDownloadPatchVerKey = "SilentDownloadPatchVer";
constexpr int kNoStallCheck = -1;

/// The failed attempts at one file. Each pause is twice the one before, as a server that fails
/// again and again is better left alone for a while, and the user pays for what is fetched.
class Attempts {
 public:
  explicit Attempts(int allowed) : allowed_(allowed) {}

  /// False once none is left.
  bool FailedOnce() { return ++failed_ < allowed_; }
  float pauseSeconds() const {
    constexpr float kFirstPause = 5;
    constexpr float kLongestPause = 80;
    return std::min(kFirstPause * static_cast<float>(1 << std::min(failed_ - 1, 4)), kLongestPause);
  }
  int failed() const { return failed_; }

 private:
  const int allowed_;
  int failed_ = 0;
};

void LogGivingUp(std::string_view url, const Attempts& attempts, const String& error) {
  Log::Error("Silent download {} given up after {} attempts: {}", url, attempts.failed(),
             error.text());
}

}  // namespace

bool SilentDownloadPatchContext::WasFetched(const Target& target) {
  return Preferences::GetString(kSilentDownloadPatchIdKey) == target.id &&
         Preferences::GetString(kSilentDownloadPatchVerKey) == target.version;
}

SilentDownloadPatchContext::SilentDownloadPatchContext(UpdateSettings settings, String localVersion,
                                                       Target target, Callback completeCallback)
    : settings_(std::move(settings)),
      localVersion_(std::move(localVersion)),
      target_(std::move(target)),
      completeCallback_(std::move(completeCallback)) {}

void SilentDownloadPatchContext::Start() {
  if (std::exchange(started_, true)) return;
  coroutine_ = CoroutineProvider::instance()->StartRoutine(Run(this));
}

void SilentDownloadPatchContext::Dispose() {
  disposed_ = true;
  completeCallback_ = nullptr;
  // The routine's end disposes its request or downloader.
  if (coroutine_) std::exchange(coroutine_, nullptr)->Stop();
}

bool SilentDownloadPatchContext::IsFetching(const Target& target) const {
  const bool hasEnded = started_ && (!coroutine_ || coroutine_->isDone());
  return !hasEnded && target_.id == target.id && target_.version == target.version;
}

Routine SilentDownloadPatchContext::Run(Ref<SilentDownloadPatchContext> self) {
  const UpdateSettings& settings = self->settings_;
  const TempFile catalogueFile = TempFile::OfCatalogue(settings.tempFolder, self->target_.id);
  std::optional<std::string> bytes = catalogueFile.ReadIfDigestIs(self->target_.id);
  Attempts catalogueAttempts(settings.retryCount);
  while (!bytes) {
    catalogueFile.MarkIncomplete();
    const Ref<WebRequest> request = WebRequest::Get(self->target_.url);
    const ScopeExit dispose = [&request] { request->Dispose(); };
    request->setDownloadLimit(CatalogueFetch::kLongestCatalogue);
    request->Send();
    while (!request->isDone()) co_await Wait::NextFrame();
    if (request->isNetworkError()) {
      if (!catalogueAttempts.FailedOnce()) {
        co_return LogGivingUp(request->url(), catalogueAttempts, request->error());
      }
      co_await Wait::RealSeconds(catalogueAttempts.pauseSeconds());
    } else if (!(bytes = self->Accept(*request, catalogueFile))) {
      co_return;
    }
  }
  co_await Wait::NextFrame();

  const Ref<AssetConfig> remote = AssetConfigSerializer::ReadConfig(*bytes, true);
  if (!remote) co_return;
  const Ref<AssetNode> patch = self->PatchOf(*remote);
  if (self->disposed_) co_return;  // By the script that compares versions.
  if (!patch) co_return self->DoComplete();

  const TempFile archive = TempFile::OfEntry(settings.tempFolder, *patch);
  const std::string address = ContentAddress(settings.cdn, patch->url(), patch->md5());
  Attempts archiveAttempts(settings.retryCount);
  while (!archive.Holds(*patch)) {
    archive.MarkIncomplete();
    const Ref<ResourceDownloader> downloader =
        ResourceDownloader::StartNew(address, ResourceDownloader::Expected::Of(*patch),
                                     archive.path(), nullptr, nullptr, kNoStallCheck, true);
    const ScopeExit dispose = [&downloader] { downloader->Dispose(); };
    while (!downloader->isCompleted()) co_await Wait::NextFrame();
    if (downloader->error().empty()) {
      archive.MarkComplete();
      break;
    }
    if (!archiveAttempts.FailedOnce()) {
      co_return LogGivingUp(address, archiveAttempts, downloader->error());
    }
    co_await Wait::RealSeconds(archiveAttempts.pauseSeconds());
  }
  self->DoComplete();
}

/// Stores and gives the body, if it is the catalogue that was asked for.
std::optional<std::string> SilentDownloadPatchContext::Accept(const WebRequest& request,
                                                              const TempFile& file) const {
  if (request.isHttpError()) {
    Log::Error("Silent download {} failed, responseCode {}", request.url(), request.responseCode());
    return std::nullopt;
  }
  std::string bytes = Cast<BufferDownloadHandler>(request.downloadHandler())->TakeBytes();
  if (target_.id != Md5::Text(Md5::Of(bytes))) return std::nullopt;
  Files::Write(file.path(), bytes);
  file.MarkComplete();
  return bytes;
}

Ref<AssetNode> SilentDownloadPatchContext::PatchOf(const AssetConfig& remote) const {
  if (!settings_.IsOlder(localVersion_, remote.version)) return nullptr;
  return UpdatePlan::FindPatch(remote, localVersion_);
}

void SilentDownloadPatchContext::DoComplete() {
  Preferences::SetString(kSilentDownloadPatchIdKey, target_.id);
  Preferences::SetString(kSilentDownloadPatchVerKey, target_.version);
  std::exchange(completeCallback_, nullptr).Raise(target_.version, target_.id);
}

}  // namespace kr
