#include "framework/core/update/download_batch.h"

#include "base/arithmetic.h"
#include "framework/core/download/content_address.h"
#include "framework/core/download/resource_downloader.h"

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
      CountAsComplete(context);
    } else {
      queue_.push_back(std::move(context));
    }
  }
}

DownloadBatch::~DownloadBatch() {
  for (const Slot& slot : slots_) slot.downloader->Dispose();
}

bool DownloadBatch::Continue(int timeout) {
  const auto isFinished = [](const Slot& slot) { return slot.downloader->isCompleted(); };
  for (const Slot& slot : slots_) {
    if (isFinished(slot)) Settle(slot);
  }
  std::erase_if(slots_, isFinished);

  while (slots_.size() < slotCount_ && !queue_.empty()) StartNext(timeout);
  return !slots_.empty();
}

uint64_t DownloadBatch::downloadedBytes() const {
  uint64_t bytes = completedBytes_;
  for (const Slot& slot : slots_) {
    const auto size = static_cast<double>(slot.downloader->downloadSize());
    bytes += ToInt<uint64_t>(size * slot.downloader->progress());
  }
  return bytes;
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
  Ref<ResourceDownloader> downloader = ResourceDownloader::StartNew(
      ContentAddress(cdn_, node.url(), node.md5()), ResourceDownloader::Expected::Of(node),
      context.file.path(), nullptr, nullptr, timeout, resumeDownload_);
  slots_.push_back({std::move(context), std::move(downloader)});
}

}  // namespace kr
