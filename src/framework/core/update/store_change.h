#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kr {

/// One change of the store, made under its marker "Assets.block", which a start that finds it takes
/// as an order to wipe the store. The marker reaches the disk before anything in the store changes,
/// and every change reaches it before the marker goes, so that even a power cut leaves the store as
/// it was, marked, or changed whole. The owner notes each file that it writes or deletes.
class StoreChange {
 public:
  static std::string MarkerIn(std::string_view storeFolder);

  /// How many changes have begun, and how many ended, in this process: odd while one is under way.
  /// What a change may be rewriting, such as a bundle that would not open, is not to be deleted
  /// while the count is odd, or by what read it before the count last moved. Main thread.
  static uint64_t eventCount() { return events_; }

  /// Sets the marker.
  explicit StoreChange(std::string storeFolder);
  StoreChange(const StoreChange&) = delete;
  StoreChange& operator=(const StoreChange&) = delete;
  ~StoreChange() { ++events_; }

  void Changed(std::string file) { changed_.push_back(std::move(file)); }
  /// Deletes every file of the store but the marker, as the next start would.
  void EmptyStore();

  /// Flushes every noted file and their folders, then removes the marker. A failure to flush that
  /// removal is only logged.
  void Finish();

 private:
  static inline uint64_t events_ = 0;

  std::string folder_;
  std::vector<std::string> changed_;
};

}  // namespace kr
