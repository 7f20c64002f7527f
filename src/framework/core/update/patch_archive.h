#pragma once

#include <memory>
#include <string>
#include <vector>

struct zip;

namespace kr {

/// A zip archive that is unpacked a slice of time at a call. It only ever writes plain files, and
/// only below the folder it is given.
class PatchArchive {
 public:
  /// Reads the directory. Throws if it is unreadable, or if any name would leave the folder.
  explicit PatchArchive(const std::string& path);

  /// Folder entries included.
  int entryCount() const { return entryCount_; }
  int unpackedFiles() const { return static_cast<int>(next_); }

  /// Unpacks files until about a tenth of a second has passed. False once all are written.
  bool Continue(const std::string& outFolder);

 private:
  struct FileEntry {
    uint64_t index;
    std::string name;
    uint64_t size;
  };

  void Unpack(const FileEntry& entry, const std::string& target) const;

  std::unique_ptr<zip, void (*)(zip*)> archive_;
  int entryCount_ = 0;
  std::vector<FileEntry> files_;
  size_t next_ = 0;
};

}  // namespace kr
