#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kr {

/// Records what the host does to the disk below a folder, through the files observer, for as long
/// as it lives; and can make one change fail, as a full disk would, before it starts or after part
/// of its bytes, or one flush or one read, as a failing disk would. Flushes count as steps but not
/// as changes; reads count as neither.
class DiskJournal {
 public:
  struct Step {
    /// "write", "replace", "copy", "move", "delete", "create" or "flush".
    std::string operation;
    std::string path;
  };

  explicit DiskJournal(std::string folder);
  DiskJournal(const DiskJournal&) = delete;
  DiskJournal& operator=(const DiskJournal&) = delete;
  ~DiskJournal();

  /// Lays a folder below the journal's on a device of its own, as a game's download folder can be:
  /// a rename between it and the rest fails as one across devices does, and is no change.
  void PutOnAnotherDevice(std::string folder);

  /// The change of that number, counted from 0 among those that match, throws an I/O exception.
  void FailChange(size_t number, std::string pathPart = "");
  /// The same, once the change has written part of its bytes: a copy leaves the first half of its
  /// source, and a write an empty file. A rename writes none, so it fails before it starts, as any
  /// other change does; only across devices is a move a copy, which tears.
  void TearChange(size_t number, std::string pathPart = "");
  /// The same for a flush, after it.
  void FailFlush(size_t number, std::string pathPart = "");
  /// The same for a read of a file, before it.
  void FailRead(size_t number, std::string pathPart = "");

  /// Told of each step as it is recorded, before any fault meets it: on the thread that takes the
  /// step, under the files observer's lock.
  void SetWatcher(std::function<void(const Step& step)> watcher) { watcher_ = std::move(watcher); }

  const std::vector<Step>& steps() const { return steps_; }
  size_t changeCount() const;
  size_t flushCount() const { return steps_.size() - changeCount(); }

  /// Whether a power cut at any step could only leave `store` as it was, or marked by `marker`
  /// (which the next start takes as an order to wipe it), or changed whole: the marker reaches the
  /// disk before anything else in the store changes, each change before the marker goes, and the
  /// marker's removal before the journal ends.
  testing::AssertionResult SurvivesPowerCuts(const std::string& store,
                                             const std::string& marker) const;
  /// Whether every change below `scope` reaches the disk before the next change of `barrier`.
  testing::AssertionResult IsDurableBefore(const std::string& scope,
                                           const std::string& barrier) const;

 private:
  /// What a change waits for, before a power cut can no longer undo it.
  struct Pending {
    std::string path;
    bool needsFile;  ///< A flush of itself.
    bool needsFolder = true;
  };
  /// Which of `otherDevices_` holds the path, or their count for the journal's own device.
  size_t DeviceOf(const std::string& path) const;
  /// Notes the step in `pending`.
  static void Follow(const Step& step, std::vector<Pending>& pending);
  /// Throws, after leaving the change half done where it can.
  void Tear(const Step& step);

  std::string folder_;
  std::vector<Step> steps_;
  std::function<void(const Step& step)> watcher_;
  struct Failing {
    size_t number;
    std::string pathPart;
    size_t matching = 0;
    bool tears = false;
  };
  std::optional<Failing> failingChange_;
  std::vector<std::string> otherDevices_;
  /// The last file that each thread read, which is the source of the copy that it makes next.
  std::mutex readMutex_;
  std::map<std::thread::id, std::string> lastRead_;
  std::optional<Failing> failingFlush_;
  std::optional<Failing> failingRead_;
};

}  // namespace kr
