#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kr {

/// One change of the store, made under its marker "Assets.block", which a start that finds it takes
/// as an order to wipe the store. The marker reaches the disk before anything in the store changes,
/// and every change reaches it before the marker goes, so that even a power cut leaves the store as
/// it was, marked, or changed whole. The owner notes each file that it writes or deletes.
///
/// Until the change stores its catalogue the game runs on its old one, which a file that the change
/// replaced or deleted no longer matches, in the store or, where the store's copy is gone, in the
/// package. So each file that the change has deleted, written or begun to write is withheld from
/// loads from then on: until the catalogue is stored, or, where the change ends before that, until
/// the next start or asset check empties the store.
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
  ~StoreChange();

  /// After a file was written whole or deleted.
  void Changed(std::string file);
  /// Before a file is written in a way that a failure could leave torn or replaced.
  void Writing(const std::string& file) const;
  /// The store holds whole the catalogue that the change has stored, and with it every file that an
  /// earlier change withheld.
  void Stored();
  /// Deletes every file of the store but the marker and `kept`, as the next start would.
  void EmptyStore(const std::vector<std::string>& kept = {});

  /// Flushes every noted file and their folders, then removes the marker. A failure to flush that
  /// removal is only logged.
  void Finish();

 private:
  static inline uint64_t events_ = 0;

  std::string folder_;
  std::vector<std::string> changed_;
};

}  // namespace kr
