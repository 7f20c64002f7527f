/*
 * Drives one transfer as a chain of callbacks: `StartNew` prepares the file and sends the request,
 * the request's completion or the stall check ends the transfer, a worker runs the check, and
 * `OnDownloadComplete` reports back on the main thread. `request_` doubles as the sign that a
 * transfer is running, so whichever path ends it takes the pointer out first and later arrivals
 * find null. `Disposed` does the same for reports that are already on their way. A file that is
 * already whole on disk skips the request and goes straight to the check.
 */
#include "framework/core/download/resource_downloader.h"

#include <fmt/core.h>

#include "framework/core/catalogue/asset_node.h"
#include "framework/core/download/download_check.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "platform/engine/net/buffer_download_handler.h"
#include "platform/engine/net/file_download_handler.h"
#include "platform/engine/net/web_request_operation.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/thread_pool.h"

namespace kr {
namespace {

constexpr float kTransferShare = 0.8f;
constexpr float kCheckShare = 0.2f;
constexpr int kStatusWholeFile = 200;

}  // namespace

ResourceDownloader::Expected ResourceDownloader::Expected::Of(const AssetNode& node) {
  // The order must match the field declarations: the two sizes have the same type, so swapping
  // them could go unnoticed.
  return {node.size(), node.compressedSize(), node.crc32()};
}

ResourceDownloader::ResourceDownloader(Key, std::string url, Expected expected,
                                       std::string storagePath, int timeout, bool flushes)
    : url_(std::move(url)),
      expected_(expected),
      storagePath_(std::move(storagePath)),
      timeout_(timeout),
      flushes_(flushes) {}

Ref<ResourceDownloader> ResourceDownloader::StartNew(std::string url, Expected expected,
                                                     std::string storagePath,
                                                     const Callback& onComplete,
                                                     Ref<Object> context, int timeout,
                                                     bool resumeDownload, bool flushes) {
  Ref<ResourceDownloader> downloader = New<ResourceDownloader>(
      Key(), std::move(url), expected, std::move(storagePath), timeout, flushes);
  downloader->completeCallback_ = onComplete;
  downloader->context = std::move(context);
  try {
    downloader->DoStart(resumeDownload);
  } catch (const IOException& failure) {
    // Reported a frame later, so that the creator holds the returned downloader before its
    // callback runs. The lambda keeps the downloader alive until then.
    GlobalScheduler::CallOnceFrame(1, [downloader, text = failure.message()](const Ref<Object>&) {
      downloader->OnDownloadComplete(text);
    });
  }
  return downloader;
}

void ResourceDownloader::Dispose() {
  status_ = DownloadStatus::Disposed;
  completeCallback_ = nullptr;
  context = nullptr;
  // `request_` is null before the request is disposed, so a completion raised from inside that
  // call returns early in `OnReceiveAllData`.
  if (request_) std::exchange(request_, nullptr)->Dispose();
  if (check_) check_->Cancel();
  GlobalScheduler::RemoveLimitUpdator(timeoutChecker_);
}

float ResourceDownloader::progress() const {
  if (isCompleted()) return 1;
  // Without a request the transfer share counts as done, so a file found whole on disk starts at
  // 0.8.
  if (!request_) return kTransferShare + (check_ ? kCheckShare * check_->progress() : 0);

  const auto whole = static_cast<float>(downloadSize());
  const auto before = static_cast<float>(existFileLength_);
  // With 400 of 1000 bytes on disk and the request half done, this is 0.8 * (0.5 * 600 + 400) /
  // 1000 = 0.56. `whole` is not 0 here, since `DoStart` sends no request for an expected size of
  // 0.
  return kTransferShare * (request_->downloadProgress() * (whole - before) + before) / whole;
}

uint64_t ResourceDownloader::GetDownloadedBytes(const WebRequest& request) const {
  return request.downloadedBytes() + existFileLength_;
}

int ResourceDownloader::priority() const {
  const Ref<AsyncOperation> operation = operation_.Lock();
  return request_ && operation ? operation->priority : 0;
}

void ResourceDownloader::setPriority(int priority) {
  // Without a live operation the value is dropped, not kept for later.
  if (const Ref<AsyncOperation> operation = operation_.Lock()) operation->priority = priority;
}

void ResourceDownloader::DoStart(bool resumeDownload) {
  status_ = DownloadStatus::Downloading;
  // A compressed body is held in memory until it is complete, so it leaves no beginning on disk to
  // resume from.
  const bool append = resumeDownload && !expected_.compressed();
  PrepareFile(append);
  if (existFileLength_ == downloadSize()) return ReadyToValidateData(std::nullopt);

  SendRequest(append);
  // Starts at the resumed length because `GetDownloadedBytes` includes it; from 0, the first check
  // would take the old bytes for progress.
  lastDownloadBytes_ = existFileLength_;
  if (timeout_ >= 1) ScheduleStallCheck();
}

void ResourceDownloader::PrepareFile(bool append) {
  if (!Files::Exists(storagePath_)) return;
  const uint64_t length = Files::Size(storagePath_);
  // A file longer than expected cannot be a beginning of this one, so it is deleted and the
  // transfer starts from byte 0.
  if (append && length <= downloadSize()) {
    existFileLength_ = length;
  } else {
    Files::Delete(storagePath_);
  }
}

void ResourceDownloader::SendRequest(bool append) {
  request_ = WebRequest::Get(url_);
  // Covers just the missing part. The subtraction cannot wrap, as `PrepareFile` keeps no length
  // above `downloadSize()`.
  request_->setDownloadLimit(downloadSize() - existFileLength_);
  if (!expected_.compressed()) {
    request_->setDownloadHandler(New<FileDownloadHandler>(storagePath_, append));
  }
  // Offsets count from 0, so 400 bytes on disk are 0 to 399 and the request asks for "bytes=400-".
  if (append) request_->SetRequestHeader("Range", fmt::format("bytes={}-", existFileLength_));

  const Ref<AsyncOperation> operation = request_->Send();
  operation_ = operation;
  operation->AddCompleted([self = Ref(this)](const auto&) { self->OnReceiveAllData(); });
}

void ResourceDownloader::ScheduleStallCheck() {
  // Fires once; `OnCheckTimeout` arms the next one while the transfer lives.
  timeoutChecker_ =
      GlobalScheduler::CallOnce(1, [self = Ref(this)](const auto&) { self->OnCheckTimeout(); });
}

void ResourceDownloader::OnCheckTimeout() {
  if (!request_ || request_->isDone()) return;

  const uint64_t bytes = GetDownloadedBytes(*request_);
  // Counts checks in a row without a new byte. With a timeout of 3, the third silent check fails
  // the transfer, and a single byte in between sets the count back to 0.
  freezeTotalTime_ = bytes == lastDownloadBytes_ ? freezeTotalTime_ + 1 : 0;
  lastDownloadBytes_ = bytes;
  if (freezeTotalTime_ < timeout_) return ScheduleStallCheck();

  // Taken out before it is disposed, so that its completion is ignored, yet kept alive here
  // because its counters and response code are still read below.
  const Ref<WebRequest> request = std::exchange(request_, nullptr);
  request->Dispose();
  Fail(*request,
       fmt::format("{} Download timeout, freeze bytes : {} exist file bytes {} total bytes: {}",
                   url_, request->downloadedBytes(), existFileLength_, downloadSize()));
}

void ResourceDownloader::OnReceiveAllData() {
  if (!request_) return;  // Disposed, or timed out.
  GlobalScheduler::RemoveLimitUpdator(timeoutChecker_);
  const Ref<WebRequest> request = std::exchange(request_, nullptr);

  if (const std::string error = TransferError(*request); !error.empty()) {
    return Fail(*request, error);
  }
  const auto buffer = Cast<BufferDownloadHandler>(request->downloadHandler());
  // A plain file has no buffer handler, and the empty optional tells the check that the bytes are
  // already at `storagePath_`.
  ReadyToValidateData(buffer ? std::optional(buffer->TakeBytes()) : std::nullopt);
}

std::string ResourceDownloader::TransferError(const WebRequest& request) const {
  // A body that runs over is cut off, which looks like a network error but is one of size.
  const bool ranOver = GetDownloadedBytes(request) > downloadSize();
  if (request.isHttpError() || (request.isNetworkError() && !ranOver)) {
    return fmt::format("{} Download error, ResponseCode: {} ErrorMsg: {}", url_,
                       request.responseCode(), request.error().text());
  }
  // A body that ends early without a network error fails here too: 400 bytes on disk plus 550
  // received is not 1000.
  if (GetDownloadedBytes(request) == downloadSize()) return "";
  return fmt::format(
      "{} Download size validate failed! Original Size: {} Download Size: {} Exist File Size {}",
      url_, downloadSize(), request.downloadedBytes(), existFileLength_);
}

void ResourceDownloader::ReadyToValidateData(std::optional<std::string> compressedBody) {
  status_ = DownloadStatus::ValidateData;
  check_ = std::make_shared<DownloadCheck>(storagePath_, expected_.size, expected_.crc32,
                                           std::move(compressedBody), flushes_);
  // Holds the downloader until the check has reported, even if the creator disposes it meanwhile;
  // `OnDownloadComplete` then returns at once.
  Action<> report = [self = Ref(this)] { self->OnDownloadComplete(self->check_->error()); };
  ThreadPool::Run([check = check_, report = std::move(report)]() mutable {
    check->Run();
    // Moved, so that the downloader is never let go of on this thread.
    GlobalScheduler::RunToMainThread(std::move(report));
  });
}

void ResourceDownloader::Fail(const WebRequest& request, const std::string& error) {
  // What a later attempt would resume must be a true beginning of the file.
  const bool rangeIgnored = existFileLength_ > 0 && request.responseCode() == kStatusWholeFile;
  // After an HTTP error, a stall or a short body, the bytes on disk stay for a later resume.
  const bool ranOver = !request.isHttpError() && GetDownloadedBytes(request) > downloadSize();
  // Must come before the callback, which may start the next attempt at the same path.
  if (rangeIgnored || ranOver) Guarded([this] { Files::Delete(storagePath_); });
  OnDownloadComplete(error);
}

void ResourceDownloader::OnDownloadComplete(const std::string& error) {
  if (status_ == DownloadStatus::Disposed) return;
  status_ = DownloadStatus::Completed;
  if (!error.empty()) error_ = error;
  // Emptied before it is raised, so no callback runs twice, even if one disposes this downloader.
  std::exchange(completeCallback_, nullptr).Raise(Ref<IAsyncBase>(this));
}

}  // namespace kr
