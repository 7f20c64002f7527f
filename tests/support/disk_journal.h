#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace kr {

/// Records what the host does to the disk below a folder, through the files observer, for as long
/// as it lives; and can make one change fail, as a full disk would. Flushes count as steps but not
/// as changes.
class DiskJournal {
 public:
  struct Step {
    std::string operation;  ///< "write", "copy", "move", "delete", "create" or "flush".
    std::string path;
  };

  explicit DiskJournal(std::string folder);
  DiskJournal(const DiskJournal&) = delete;
  DiskJournal& operator=(const DiskJournal&) = delete;
  ~DiskJournal();

  /// The change of that number, counted from 0 among those that match, throws an I/O exception.
  void FailChange(size_t number, std::string pathPart = "");

  const std::vector<Step>& steps() const { return steps_; }
  size_t changeCount() const;

  /// Whether a power cut at any step could only leave `store` as it was, or marked by
  /// `marker` (which the next start takes as an order to wipe it), or changed whole: the marker
  /// reaches the disk before anything else in the store changes, and each change before it goes.
  testing::AssertionResult SurvivesPowerCuts(const std::string& store,
                                             const std::string& marker) const;

 private:
  std::string folder_;
  std::vector<Step> steps_;
  std::optional<size_t> failing_;
  std::string failingPathPart_;
  size_t matchingChanges_ = 0;
};

}  // namespace kr
