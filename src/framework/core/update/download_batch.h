#pragma once

#include <atomic>
#include <deque>
#include <memory>

#include "framework/core/update/update_plan.h"
#include "framework/core/update/write_behind.h"

namespace kr {

class DownloadCheck;
class ResourceDownloader;

/// Fetches the files of a plan into "TempAssets", a few at a time. A file that fails goes to the
/// back of the queue, until it has used up its attempts. A file that an earlier attempt finished is
/// read back on a worker first, and counts only if its size and CRC-32 are the entry's: a power
/// cut can leave a file its length without its bytes. One that fails is fetched again.
class DownloadBatch {
 public:
  DownloadBatch(const UpdatePlan& plan, const UpdateSettings& settings);
  DownloadBatch(const DownloadBatch&) = delete;
  DownloadBatch& operator=(const DownloadBatch&) = delete;
  /// Stops the running downloads.
  ~DownloadBatch();

  /// Once a frame, until it gives false. Throws an I/O exception for a file that is given up.
  bool Continue(int timeout);
  /// Once all are done: waits for the files to be written out, and throws an I/O exception if one
  /// of them may not have reached the disk. That one has been deleted, so that a retry fetches it
  /// again, as it is however the batch ends.
  void FinishWriting();

  int totalFiles() const { return totalFiles_; }
  int completedFiles() const { return completedFiles_; }
  uint64_t totalBytes() const { return totalBytes_; }
  /// With the finished share of the running downloads.
  uint64_t downloadedBytes() const;

 private:
  struct UpdateDownloadContext {
    Ref<AssetNode> node;
    TempFile file;
    int fileCount;
    int retryNum = 0;
  };

  struct Slot {
    UpdateDownloadContext context;
    Ref<ResourceDownloader> downloader;
  };

  /// A file found complete, being read back.
  struct Recheck {
    UpdateDownloadContext context;
    std::shared_ptr<DownloadCheck> check;
    std::shared_ptr<std::atomic<bool>> isDone;
  };

  void StartRecheck(UpdateDownloadContext context);
  void SettleRechecks();
  void Settle(const Slot& slot);
  void CountAsComplete(const UpdateDownloadContext& context);
  void StartNext(int timeout);

  const std::string cdn_;
  const size_t slotCount_;
  const int retryCount_;
  const bool resumeDownload_;

  std::deque<UpdateDownloadContext> queue_;
  std::vector<Slot> slots_;
  std::vector<Recheck> rechecks_;
  int totalFiles_ = 0;
  int completedFiles_ = 0;
  uint64_t totalBytes_ = 0;
  uint64_t completedBytes_ = 0;
  WriteBehind writeBehind_;
};

}  // namespace kr
