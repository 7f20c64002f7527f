#pragma once

#include <memory>
#include <optional>

#include "framework/core/tasks/async_resource_task.h"

namespace kr {

class AssetNode;
class AsyncOperation;
class DownloadCheck;
class WebRequest;

/// Fetches one file of the catalogue with one GET and leaves it, checked, at a local path. A plain
/// file streams to disk and can be resumed; a compressed one is received into memory and decoded.
/// It completes once, in a later frame, and throws nothing at its creator, who disposes it.
class ResourceDownloader final : public Extends<ResourceDownloader, Object, IAsyncResourceTask> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Korvalith.ResourceDownloader", Module::Framework);

  enum class DownloadStatus { Prepared, Downloading, ValidateData, Completed, Disposed };

  /// What the catalogue says about the file.
  struct Expected {
    static Expected Of(const AssetNode& node);

    bool compressed() const { return compressedSize != 0 && compressedSize != size; }
    uint64_t downloadSize() const { return compressedSize != 0 ? compressedSize : size; }
    bool operator==(const Expected&) const = default;

    uint64_t size = 0;
    uint64_t compressedSize = 0;
    uint32_t crc32 = 0;  ///< Not compared if it is 0.
  };

  /// Only `StartNew` can make one.
  class Key {
    friend class ResourceDownloader;
    Key() = default;
  };
  ResourceDownloader(Key, std::string url, Expected expected, std::string storagePath, int timeout,
                     bool flushes);

  /// The transfer fails after `timeout` seconds without a new byte; never, if that is below 1.
  /// With `flushes`, a file that passes its check is flushed on the worker that checked it, and
  /// one whose flush fails does not pass.
  static Ref<ResourceDownloader> StartNew(std::string url, Expected expected,
                                          std::string storagePath, const Callback& onComplete,
                                          Ref<Object> context, int timeout, bool resumeDownload,
                                          bool flushes = false);

  /// Nobody is called back after this, and nothing more is done to the file. One whose check was
  /// cut short is deleted.
  void Dispose();

  bool isCompleted() const override { return status_ == DownloadStatus::Completed; }
  void AddCompleteCallback(const Callback& callback) override { completeCallback_ += callback; }
  void RemoveCompleteCallback(const Callback& callback) override { completeCallback_ -= callback; }
  /// The transfer counts for four fifths and the check for one.
  float progress() const override;
  String error() const override { return error_; }

  const std::string& url() const { return url_; }
  const std::string& storagePath() const { return storagePath_; }
  uint64_t downloadSize() const { return expected_.downloadSize(); }
  uint64_t fileSize() const { return expected_.size; }
  /// With what was on disk before.
  uint64_t GetDownloadedBytes(const WebRequest& request) const;

  /// The running request's; 0 if there is none.
  int priority() const;
  void setPriority(int priority);

  /// The creator's to use.
  Ref<Object> context;

 private:
  void DoStart(bool resumeDownload);
  void PrepareFile(bool append);
  void SendRequest(bool append);
  void ScheduleStallCheck();
  void OnCheckTimeout();
  void OnReceiveAllData();
  std::string TransferError(const WebRequest& request) const;
  void ReadyToValidateData(std::optional<std::string> compressedBody);
  void Fail(const WebRequest& request, const std::string& error);
  void OnDownloadComplete(const std::string& error);

  const std::string url_;
  const Expected expected_;
  const std::string storagePath_;
  const int timeout_;
  const bool flushes_;

  DownloadStatus status_ = DownloadStatus::Prepared;
  Ref<WebRequest> request_;
  WeakRef<AsyncOperation> operation_;
  std::shared_ptr<DownloadCheck> check_;
  uint64_t existFileLength_ = 0;
  uint64_t lastDownloadBytes_ = 0;
  int freezeTotalTime_ = 0;
  int timeoutChecker_ = 0;
  String error_;
  Callback completeCallback_;
};

}  // namespace kr
