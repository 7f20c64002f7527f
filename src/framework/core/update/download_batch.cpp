#include "framework/core/update/download_batch.h"

#include "base/arithmetic.h"
#include "framework/core/download/content_address.h"
#include "framework/core/download/download_check.h"
#include "framework/core/download/resource_downloader.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/thread_pool.h"

namespace kr {
namespace {

uint64_t DownloadSizeOf(const AssetNode& node) {
  return ResourceDownloader::Expected::Of(node).downloadSize();
}

}  // namespace

DownloadBatch::DownloadBatch(const UpdatePlan& plan, const UpdateSettings& settings)
    : cdn_(settings.cdn),
      slotCount_(settings.maxDownloadNum),
      retryCount_(settings.retryCount),
      resumeDownload_(plan.usesPatch()) {
  for (const auto& [node, file, storagePaths] : plan.downloads()) {
    UpdateDownloadContext context{node, file, static_cast<int>(storagePaths.size())};
    totalFiles_ += context.fileCount;
    totalBytes_ += DownloadSizeOf(*node);
    if (file.Holds(*node)) {
      StartRecheck(std::move(context));
    } else {
      queue_.push_back(std::move(context));
    }
  }
}

DownloadBatch::~DownloadBatch() {
  for (const Slot& slot : slots_) slot.downloader->Dispose();
  // A file that is not read through is not known to be bad, and is left for the next attempt.
  for (const Recheck& recheck : rechecks_) recheck.check->Abandon();
}

bool DownloadBatch::Continue(int timeout) {
  SettleRechecks();
  const auto isFinished = [](const Slot& slot) { return slot.downloader->isCompleted(); };
  for (const Slot& slot : slots_) {
    if (isFinished(slot)) Settle(slot);
  }
  std::erase_if(slots_, isFinished);

  while (slots_.size() < slotCount_ && !queue_.empty()) StartNext(timeout);
  return !slots_.empty() || !rechecks_.empty();
}

void DownloadBatch::FinishWriting() {
  const std::vector<WriteBehind::Failure> failures = writeBehind_.Finish();
  if (!failures.empty()) throw IOException(failures.front().error);
}

uint64_t DownloadBatch::downloadedBytes() const {
  uint64_t bytes = completedBytes_;
  for (const Slot& slot : slots_) {
    const auto size = static_cast<double>(slot.downloader->downloadSize());
    bytes += ToInt<uint64_t>(size * slot.downloader->progress());
  }
  return bytes;
}

void DownloadBatch::StartRecheck(UpdateDownloadContext context) {
  const AssetNode& node = *context.node;
  auto check =
      std::make_shared<DownloadCheck>(context.file.path(), node.size(), node.crc32(), std::nullopt);
  auto isDone = std::make_shared<std::atomic<bool>>(false);
  ThreadPool::Run([check, isDone] {
    check->Run();
    *isDone = true;
  });
  rechecks_.push_back({std::move(context), std::move(check), std::move(isDone)});
}

void DownloadBatch::SettleRechecks() {
  // Judged once each: a worker may finish one between two looks.
  std::vector<Recheck> running;
  for (Recheck& recheck : rechecks_) {
    if (!recheck.isDone->load()) {
      running.push_back(std::move(recheck));
    } else if (recheck.check->error().empty()) {
      CountAsComplete(recheck.context);
    } else {
      // The check has deleted it.
      Log::Info("{}: fetching it again", recheck.check->error());
      queue_.push_back(std::move(recheck.context));
    }
  }
  rechecks_ = std::move(running);
}

void DownloadBatch::Settle(const Slot& slot) {
  if (slot.downloader->error().empty()) {
    writeBehind_.Add(slot.context.file.path(), DownloadSizeOf(*slot.context.node));
    slot.context.file.MarkComplete();
    return CountAsComplete(slot.context);
  }
  queue_.push_back(slot.context);
  if (++queue_.back().retryNum >= retryCount_) {
    throw IOException("Asset " + slot.downloader->url() + "download exceed maxRetryCount");
  }
}

void DownloadBatch::CountAsComplete(const UpdateDownloadContext& context) {
  completedFiles_ += context.fileCount;
  completedBytes_ += DownloadSizeOf(*context.node);
}

void DownloadBatch::StartNext(int timeout) {
  UpdateDownloadContext context = std::move(queue_.front());
  queue_.pop_front();
  context.file.MarkIncomplete();

  const AssetNode& node = *context.node;
  // Once its marker is gone, a later attempt has only the size and CRC-32 to tell the file from
  // the zeros of its length that a power cut can leave. Without a CRC-32, only a flush before
  // then can keep that from happening; it costs the checking worker a wait, not the frame.
  const bool flushes = node.crc32() == 0;
  Ref<ResourceDownloader> downloader = ResourceDownloader::StartNew(
      ContentAddress(cdn_, node.url(), node.md5()), ResourceDownloader::Expected::Of(node),
      context.file.path(), nullptr, nullptr, timeout, resumeDownload_, flushes);
  slots_.push_back({std::move(context), std::move(downloader)});
}

}  // namespace kr
