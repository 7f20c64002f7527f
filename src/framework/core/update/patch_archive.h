#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace kr {

/// A zip archive that is unpacked a slice of time at a call. It only ever writes plain files, and
/// only below the folder it is given. Each is written beside its place first, as a draft, and
/// renamed into it: at once, or, where the folder's files must all change in one frame, once every
/// draft is written.
class PatchArchive {
 public:
  /// Of the file that is being written in place of another, beside it.
  static constexpr char kDraftSuffix[] = ".unpacking";

  /// What the directory says of a file.
  struct FileEntry {
    uint64_t index;
    /// In its lexical normal form: "./a//b" is "a/b".
    std::string name;
    uint64_t size;
    uint32_t crc32;
  };

  /// Reads the directory. Throws if it is unreadable, or if any name would leave the folder.
  explicit PatchArchive(const std::string& path);

  /// Folder entries included.
  int entryCount() const { return entryCount_; }
  /// Drafts included.
  int unpackedFiles() const { return static_cast<int>(unpacked_); }
  /// Folder entries left out.
  const std::vector<FileEntry>& files() const { return files_; }

  /// Reads files through, as unpacking will, until about a tenth of a second has passed, and throws
  /// for one whose length or CRC-32 differs from what the directory says. False once all are read.
  /// So a damaged archive is found before anything has been written.
  bool Check();
  /// Unpacks files for the same time, each put in its place once written. False once all are.
  bool Continue(const std::string& outFolder);
  /// Unpacks files for the same time into drafts beside their places, which nothing else in the
  /// folder changes. False once all are written.
  bool Draft(const std::string& outFolder);
  /// Renames each draft into its place, in the archive's order, telling `placing` the place before
  /// each rename.
  void Place(const std::string& outFolder,
             const std::function<void(const std::string& target)>& placing = nullptr);
  /// The drafts that are written and not yet placed.
  std::vector<std::string> Drafts(const std::string& outFolder) const;
  /// Deletes the drafts that were not placed. A failure is only logged.
  void DiscardDrafts(const std::string& outFolder) const;

 private:
  using Sink = std::function<void(std::string_view bytes)>;

  /// Runs `step` on one file after another from `next`, until the time slice has passed.
  bool ForEachInSlice(size_t& next, const std::function<void(const FileEntry&)>& step) const;
  void Read(const FileEntry& entry, const Sink& sink) const;
  void Unpack(const FileEntry& entry, const std::string& draft) const;
  static std::string DraftOf(const std::string& target) { return target + kDraftSuffix; }

  std::unique_ptr<zip, void (*)(zip*)> archive_;
  int entryCount_ = 0;
  std::vector<FileEntry> files_;
  size_t checked_ = 0;
  size_t unpacked_ = 0;
  size_t placed_ = 0;
};

}  // namespace kr
