#include "platform/engine/services/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "base/checks.h"
#include "base/exception.h"

namespace kr {
namespace {

namespace fs = std::filesystem;

std::mutex observerMutex;
Files::Observer currentObserver;
Files::RenameObserver currentRenameObserver;
// Apart, so that an observer of changes may wait for a worker that reads.
std::mutex readObserverMutex;
Files::ReadObserver currentReadObserver;

std::atomic<bool> isFlushing = true;

/// What the system's own flush calls return, unless a benchmark's reference has turned them off.
int Synced(int (*flush)(int), int fd) {
  return isFlushing ? flush(fd) : 0;
}

void Check(const std::error_code& error, std::string_view verb, const std::string& path) {
  if (!error) return;
  const std::string message = fmt::format("Could not {} {}: {}", verb, path, error.message());
  if (error == std::errc::no_such_file_or_directory) throw FileNotFoundException(message);
  throw IOException(message);
}

void CheckCall(bool succeeded, std::string_view verb, const std::string& path) {
  if (!succeeded) Check({errno ? errno : EIO, std::generic_category()}, verb, path);
}

auto Open(const std::string& file, const char* mode) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), mode),
                                                         &std::fclose);
  CheckCall(stream != nullptr, "open", file);
  return stream;
}

/// A descriptor for flushing: a folder can be opened so too, where a stream could not.
class Descriptor {
 public:
  explicit Descriptor(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    CheckCall(fd_ >= 0, "open", path);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(fd_); }

  int fd() const { return fd_; }

 private:
  int fd_;
};

void WriteBytes(const std::string& file, std::string_view bytes, bool durably) {
  Files::AnnounceChange("write", file);
  const auto stream = Open(file, "wbe");
  CheckCall(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1, "write",
            file);
  CheckCall(std::fflush(stream.get()) == 0, "write", file);
  if (!durably) return;
  CheckCall(Synced(fsync, fileno(stream.get())) == 0, "flush", file);
  Files::AnnounceChange("flush", file);
}

/// Renames, unless an observer answers for the system.
std::error_code Rename(std::string_view operation, const std::string& from, const std::string& to) {
  try {
    Files::AnnounceRename(from, to);
    Files::AnnounceChange(operation, to);
  } catch (const std::system_error& answer) {
    return answer.code();
  }
  std::error_code error;
  fs::rename(from, to, error);
  return error;
}

/// Copies beside `to` and renames the copy into place with the observer told `renaming`, having
/// flushed it first where `flushes`.
void CopyIntoPlace(const std::string& from, const std::string& to, std::string_view renaming,
                   bool flushes) {
  // A copy straight onto `to` that fails halfway, as on a full disk, would leave its name torn:
  // the copy takes the name only once it is whole. Beside it, the rename cannot cross devices.
  const std::string draft = to + ".new";
  try {
    Files::AnnounceRead(from);
    Files::AnnounceChange("copy", draft);
    std::error_code error;
    fs::copy_file(from, draft, fs::copy_options::overwrite_existing, error);
    Check(error, "copy", from + " to " + draft);
    if (flushes) Files::Flush(draft);
    Check(Rename(renaming, draft, to), "move", draft + " to " + to);
  } catch (...) {
    try {
      Files::Delete(draft);
    } catch (...) {
      // The first failure is the one to report; what is left of the draft takes no name in use.
    }
    throw;
  }
}

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

}  // namespace

bool Files::Exists(const std::string& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

bool Files::DirectoryExists(const std::string& directory) {
  std::error_code ignored;
  return fs::is_directory(directory, ignored);
}

uint64_t Files::Size(const std::string& file) {
  std::error_code error;
  const uint64_t size = fs::file_size(file, error);
  Check(error, "measure", file);
  return size;
}

std::string Files::Read(const std::string& file) {
  AnnounceRead(file);
  const auto stream = Open(file, "rbe");
  std::string bytes(CheckCount(static_cast<int64_t>(Size(file)), 1), '\0');
  CheckCall(std::fread(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size(), "read", file);
  return bytes;
}

std::vector<std::string> Files::List(const std::string& directory) {
  std::vector<std::string> files;
  if (!DirectoryExists(directory)) return files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    if (Exists(entry->path())) files.push_back(entry->path().lexically_relative(directory));
  }
  Check(error, "list", directory);
  std::sort(files.begin(), files.end());
  return files;
}

void Files::Write(const std::string& file, std::string_view bytes) {
  WriteBytes(file, bytes, false);
}

void Files::WriteAtomically(const std::string& file, std::string_view bytes,
                            const std::function<void()>& replaced) {
  const std::string draft = file + ".new";
  WriteBytes(draft, bytes, true);
  Check(Rename("replace", draft, file), "move", draft + " to " + file);
  if (replaced) replaced();
  // Until the folder is flushed too, a power cut could bring the old bytes back, after what
  // followed the write has reached the disk.
  Flush(FolderOf(file));
}

void Files::Flush(const std::string& path) {
  CheckCall(Synced(fsync, Descriptor(path).fd()) == 0, "flush", path);
  AnnounceChange("flush", path);
}

void Files::BeginFlush(const std::vector<std::string>& files) {
  // Only a head start: the flush that must not be skipped comes later, and reports any failure.
  for (const std::string& file : files) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    if (isFlushing) sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    close(fd);
  }
}

void Files::FlushAhead(const std::string& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  const bool flushed = Synced(fdatasync, fd) == 0;
  const int error = errno;
  close(fd);
  errno = error;
  CheckCall(flushed, "flush", file);
  AnnounceChange("flush", file);
}

void Files::FlushWithFolders(const std::vector<std::string>& files, const std::string& root) {
  // Files first: a folder whose entry for a file reached the disk before the file's content would
  // show a power cut an empty or torn file under its final name. A new folder is itself an entry
  // of the folder above it.
  std::set<fs::path> folders;
  const fs::path top = fs::path(root).lexically_normal();
  for (const std::string& file : files) {
    if (Exists(file)) Flush(file);
    for (fs::path folder = fs::path(file).parent_path(); folders.insert(folder).second;
         folder = folder.parent_path()) {
      if (folder.lexically_normal() == top || !folder.has_relative_path()) break;
    }
  }
  for (const fs::path& folder : folders) {
    if (DirectoryExists(folder)) Flush(folder);
  }
}

void Files::Copy(const std::string& from, const std::string& to) {
  CopyIntoPlace(from, to, "move", false);
}

void Files::Move(const std::string& from, const std::string& to) {
  const std::error_code error = Rename("move", from, to);
  if (error != std::errc::cross_device_link || !Exists(from)) {
    return Check(error, "move", from + " to " + to);
  }
  Copy(from, to);
  Delete(from);
}

void Files::MoveFlushed(const std::string& from, const std::string& to) {
  const std::error_code error = Rename("replace", from, to);
  if (error != std::errc::cross_device_link || !Exists(from)) {
    return Check(error, "move", from + " to " + to);
  }
  // A copy is content of its own, which must reach the disk before it takes the name.
  CopyIntoPlace(from, to, "replace", true);
  Delete(from);
}

void Files::Delete(const std::string& file) {
  AnnounceChange("delete", file);
  CheckCall(unlink(file.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR, "delete", file);
}

void Files::DeleteDirectory(const std::string& directory) {
  if (!DirectoryExists(directory)) return;
  // File by file, as the system does it, so that the observer sees the states in between.
  if (!fs::is_symlink(directory)) {
    for (const std::string& file : List(directory)) Delete(directory + "/" + file);
  }
  AnnounceChange("delete", directory);
  std::error_code error;
  fs::remove_all(directory, error);
  Check(error, "delete", directory);
}

void Files::CreateDirectory(const std::string& directory) {
  // Level by level, as each new one is an entry of the one above it, which a flush must cover.
  std::vector<fs::path> missing;
  fs::path target = directory;
  if (!target.has_filename()) target = target.parent_path();
  for (fs::path level = target; !level.empty() && !DirectoryExists(level);
       level = level.parent_path()) {
    missing.push_back(level);
    if (!level.has_relative_path()) break;
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    AnnounceChange("create", *level);
    std::error_code error;
    fs::create_directory(*level, error);
    Check(error, "create", *level);
  }
}

void Files::CreateDirectoryFor(const std::string& file) {
  const fs::path parent = fs::path(file).parent_path();
  if (!parent.empty()) CreateDirectory(parent);
}

void Files::SetFlushing(bool flushing) {
  isFlushing = flushing;
}

void Files::SetObserver(Observer observer) {
  const std::lock_guard lock(observerMutex);
  currentObserver = std::move(observer);
}

void Files::AnnounceChange(std::string_view operation, const std::string& path) {
  const std::lock_guard lock(observerMutex);
  if (currentObserver) currentObserver(operation, path);
}

void Files::SetRenameObserver(RenameObserver observer) {
  const std::lock_guard lock(observerMutex);
  currentRenameObserver = std::move(observer);
}

void Files::AnnounceRename(const std::string& from, const std::string& to) {
  const std::lock_guard lock(observerMutex);
  if (currentRenameObserver) currentRenameObserver(from, to);
}

void Files::SetReadObserver(ReadObserver observer) {
  const std::lock_guard lock(readObserverMutex);
  currentReadObserver = std::move(observer);
}

void Files::AnnounceRead(const std::string& file) {
  const std::lock_guard lock(readObserverMutex);
  if (currentReadObserver) currentReadObserver(file);
}

}  // namespace kr
