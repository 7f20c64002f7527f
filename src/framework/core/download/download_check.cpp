/*
 * Runs the check once under a lock: the bytes are read or decoded, counted and summed, then the
 * totals decide whether the file stays. Cancelling sets a flag that the loops poll, then calls
 * `Run` itself, which waits for a running check or settles one that never started.
 */
#include "framework/core/download/download_check.h"

#include <algorithm>

#include "framework/core/download/chunk_reader.h"
#include "platform/engine/services/file_stream.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {

DownloadCheck::DownloadCheck(std::string path, uint64_t size, uint32_t crc32,
                             std::optional<std::string> compressedBody, bool flushes)
    : path_(std::move(path)),
      size_(size),
      expectedCrc32_(crc32),
      compressedBody_(std::move(compressedBody)),
      flushes_(flushes) {}

void DownloadCheck::Run() {
  const std::lock_guard lock(running_);
  // Whoever comes second finds the result settled and leaves it alone.
  if (std::exchange(finished_, true)) return;
  try {
    if (!cancelled_) compressedBody_ ? DecodeIntoFile() : ReadPlainFile();
  } catch (const std::exception& failure) {
    error_ = failure.what();
  }
  compressedBody_.reset();

  const bool checksumFits = expectedCrc32_ == 0 || expectedCrc32_ == crc32_.GetCurrentCrc32();
  // Judged by the totals, not by `error_`, so a failure after the last byte leaves the file in
  // place. A size of 0 never passes.
  if (count_ >= 1 && count_ == size_ && checksumFits) {
    // Here, so that the main thread need only rename the file into place.
    if (!flushes_ || !error_.empty() || Flushed()) return;
    Guarded([this] { Files::Delete(path_); });
    return;
  }
  error_ = path_ + " Crc32 valid failed";
  if (cancelled_ && keepsFile_) return;
  Guarded([this] { Files::Delete(path_); });
}

bool DownloadCheck::Flushed() {
  try {
    Files::Flush(path_);
    return true;
  } catch (const std::exception& failure) {
    error_ = failure.what();
    return false;
  }
}

void DownloadCheck::Cancel() {
  // Set before taking the lock in `Run`, so that a check in progress stops at its next piece.
  cancelled_ = true;
  Run();
}

void DownloadCheck::Abandon() {
  // Must precede the cancellation, or the check could fail and delete the file first.
  keepsFile_ = true;
  Cancel();
}

float DownloadCheck::progress() const {
  if (size_ == 0) return 0;
  // Capped because a plain file can be longer than expected.
  return std::min(1.0f, static_cast<float>(count_) / static_cast<float>(size_));
}

void DownloadCheck::ReadPlainFile() {
  FileStream file(path_, FileStream::Mode::Read);
  std::array<char, kBufferSize> buffer;
  for (std::string_view piece; !cancelled_ && !(piece = file.Read(buffer)).empty();) Count(piece);
}

void DownloadCheck::DecodeIntoFile() {
  Files::CreateDirectoryFor(path_);
  FileStream file(path_, FileStream::Mode::Replace);
  ChunkReader chunks(*compressedBody_, size_);
  for (std::string_view chunk; !cancelled_ && !(chunk = chunks.Next()).empty();) {
    file.Write(chunk);
    Count(chunk);
  }
  // Comes after all bytes are counted, so if it throws, the totals can still pass.
  file.Flush();
}

void DownloadCheck::Count(std::string_view bytes) {
  crc32_.ComputeNextRangeBytes(bytes);
  count_ += bytes.size();
}

}  // namespace kr
