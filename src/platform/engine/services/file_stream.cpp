/*
 * Wraps a C stream that has a 64 KiB buffer of its own. Opening tells the observers of `Files`
 * first, and each later operation hands its result to `Check`, which turns a failure into an
 * exception with the path and the system's reason.
 */
#include "platform/engine/services/file_stream.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/exception.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

constexpr size_t kBufferSize = 64 * 1024;

}  // namespace

FileStream::FileStream(std::string path, Mode mode)
    : path_(std::move(path)),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)),
      file_(nullptr, &std::fclose) {
  // Told before `fopen`, so an observer that throws stops `Replace` from emptying the file.
  mode == Mode::Read ? Files::AnnounceRead(path_) : Files::AnnounceChange("write", path_);
  const char* flags = mode == Mode::Read ? "rbe" : mode == Mode::Replace ? "wbe" : "abe";
  file_.reset(std::fopen(path_.c_str(), flags));
  Check(file_ != nullptr, "open");
  // Must precede any other use of the stream. `buffer_` is declared before `file_` and so outlives
  // it: `fclose` still flushes from it.
  std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kBufferSize);
}

std::string_view FileStream::Read(std::span<char> buffer) {
  const size_t count = std::fread(buffer.data(), 1, buffer.size(), file_.get());
  Check(!std::ferror(file_.get()), "read");
  return {buffer.data(), count};
}

void FileStream::Write(std::string_view bytes) {
  // `fwrite` returns 0 for an empty item, which would look like a failure.
  Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file_.get()) == 1, "write");
}

void FileStream::Seek(uint64_t position) {
  Check(fseeko(file_.get(), static_cast<off_t>(position), SEEK_SET) == 0, "seek in");
}

void FileStream::Truncate() {
  // Seeking also writes out buffered bytes, which would otherwise land in the file after the cut.
  Seek(0);
  Check(ftruncate(fileno(file_.get()), 0) == 0, "empty");
}

void FileStream::Flush() {
  Check(std::fflush(file_.get()) == 0, "write");
}

void FileStream::Check(bool succeeded, std::string_view verb) const {
  if (succeeded) return;
  // Saved first, as formatting the message may change `errno`.
  const int error = errno;
  const std::string message =
      fmt::format("Could not {} {}: {}", verb, path_, std::generic_category().message(error));
  if (error == ENOENT) throw FileNotFoundException(message);
  throw IOException(message);
}

}  // namespace kr
