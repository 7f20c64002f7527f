#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kr {

/// Files and directories. A failure throws an I/O exception that names the path. Any thread.
struct Files {
  static bool Exists(const std::string& file);
  static bool DirectoryExists(const std::string& directory);
  static uint64_t Size(const std::string& file);
  static std::string Read(const std::string& file);

  /// The files below `directory`, at any depth, as sorted relative paths. None if it is missing.
  static std::vector<std::string> List(const std::string& directory);

  static void Write(const std::string& file, std::string_view bytes);
  /// Writes beside the file, flushes, renames and flushes the folder, so a crash or a power cut
  /// leaves the old bytes or the new, and the new once it returns. `replaced` runs once the rename
  /// has succeeded, before the flush of the folder, which may still fail.
  static void WriteAtomically(const std::string& file, std::string_view bytes,
                              const std::function<void()>& replaced = nullptr);

  /// These replace a file at `to`, and never leave it torn. A move on one device is one rename,
  /// which fails whole. A copy, and a move across devices, copy to a draft, `to` + ".new", and
  /// rename that into place: a failure before the rename, as on a full disk halfway, leaves `to` as
  /// it was and deletes the draft (should that fail too, what is left of it is under no name in
  /// use). A move that fails after the rename, while it deletes `from`, leaves the file at both.
  static void Copy(const std::string& from, const std::string& to);
  static void Move(const std::string& from, const std::string& to);

  /// Moves a file whose content has reached the disk, such as a flushed download, by a rename,
  /// which keeps that content: a power cut leaves the file whole at one of the two names, and only
  /// the folder is left to flush. Across devices it copies to the draft, flushes that, and renames
  /// it, and a failure leaves what a move's does. To the observer the rename is a "replace".
  static void MoveFlushed(const std::string& from, const std::string& to);

  /// These two do nothing if there is nothing to delete.
  static void Delete(const std::string& file);
  static void DeleteDirectory(const std::string& directory);

  /// Makes what was written to a file, or the entries of a folder, last through a power cut.
  static void Flush(const std::string& path);
  /// Asks the system to begin writing the files out, and returns at once: a later `Flush` of them
  /// then has less to wait for.
  static void BeginFlush(const std::vector<std::string>& files);
  /// Flushes the file's content, and passes over a file that is gone. Flushing one file empties the
  /// disk's cache too, so what was written out of other files so far lasts with it: a head start
  /// for their `Flush`, which still has to come. A failure throws, and must not be forgotten: the
  /// system reports a failed write-back once, so a later `Flush` of the file would succeed.
  static void FlushAhead(const std::string& file);
  /// Flushes each of the files that still exists, then each folder that holds or held one of them,
  /// up to and including `root`, which contains them all.
  static void FlushWithFolders(const std::vector<std::string>& files, const std::string& root);

  /// For a benchmark's reference alone: every flush from now on returns at once, having done
  /// nothing, until this is called with true. Any thread.
  static void SetFlushing(bool flushing);

  /// These two make missing parents too.
  static void CreateDirectory(const std::string& directory);
  static void CreateDirectoryFor(const std::string& file);

  /// The observer is told before each single change to the disk, which is where a test can cut
  /// the process off, and after each flush, as "flush", where a throw stands for a failed flush.
  /// The rename of `WriteAtomically` is a "replace", whose content has reached the disk already.
  /// Each new folder level is a "create" of its own. Code that writes through a stream of its own
  /// calls `AnnounceChange` itself. The observer of a rename ("move" or "replace") may answer for
  /// the system by throwing a `std::system_error`, whose code the rename then fails with, as one
  /// across devices does. A copy is told as a read of its source, a "copy" of its draft, and the
  /// rename of that.
  using Observer = std::function<void(std::string_view operation, const std::string& path)>;
  static void SetObserver(Observer observer);
  static void AnnounceChange(std::string_view operation, const std::string& path);

  /// Told of each rename with both its names, before the observer hears of it as a change of
  /// `to`. It may answer for the system as that observer may, and then the change is not told:
  /// where a test lays out devices of its own, a rename between two of them changes nothing.
  using RenameObserver = std::function<void(const std::string& from, const std::string& to)>;
  static void SetRenameObserver(RenameObserver observer);
  static void AnnounceRename(const std::string& from, const std::string& to);

  /// Told before each read of a whole file and each opening of one to read, where a throw stands
  /// for a read error. Calls are one at a time, under a lock of their own.
  using ReadObserver = std::function<void(const std::string& file)>;
  static void SetReadObserver(ReadObserver observer);
  static void AnnounceRead(const std::string& file);
};

}  // namespace kr
