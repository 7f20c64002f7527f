#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kr {

/// Writes finished downloads out to the disk while the rest download, so that the flush before the
/// store changes finds little left to do. Only a head start: that flush still covers every file.
///
/// One worker at a time takes what has finished since it last ran and starts writing it out. Every
/// `kSettleBytes` it also waits for one file, whose flush empties the disk's cache of what the
/// others have written so far; settling after each file instead stalls the downloads themselves
/// (transfers of 200 KB files took three to seven times as long). The system reports a failed
/// write-back to that flush alone, so the worker deletes that file at once, and keeps the failure
/// for the owner to report.
class WriteBehind {
 public:
  static constexpr uint64_t kSettleBytes = 8'000'000;

  /// A file whose bytes may never have reached the disk, and why. It is deleted.
  struct Failure {
    std::string file;
    std::string error;
  };

  /// Main thread. The file may be moved or deleted at any time after; it is then passed over.
  void Add(std::string file, uint64_t bytes);

  /// Main thread. Waits until nothing is being written out, and gives the flushes that failed.
  std::vector<Failure> Finish();

 private:
  struct Queue {
    std::mutex mutex;
    std::condition_variable drained;
    std::vector<std::string> files;
    std::vector<Failure> failures;
    uint64_t unsettledBytes = 0;
    bool draining = false;
  };

  static void Drain(const std::shared_ptr<Queue>& queue);

  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace kr
