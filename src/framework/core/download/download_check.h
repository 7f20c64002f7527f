#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "framework/core/download/crc32.h"

namespace kr {

/// The last step of a download, made for a worker thread: it decodes a compressed body into the
/// file, or reads a plain file back, and compares size and checksum. A file that falls short of
/// either is deleted. One that passes both is kept even where a failure came after its last byte,
/// as when the decoded file's final flush fails, and that failure is the error; only the flush that
/// `flushes` asks for deletes a file that fails it.
class DownloadCheck {
 public:
  static constexpr size_t kBufferSize = 4096;

  /// A `crc32` of 0 is not compared. `compressedBody` is nothing for a plain file. With
  /// `flushes`, a file that passes is flushed too, and one whose flush fails is deleted.
  DownloadCheck(std::string path, uint64_t size, uint32_t crc32,
                std::optional<std::string> compressedBody, bool flushes = false);

  void Run();

  /// Returns once the check can no longer touch the file, so that another download may take the
  /// path. A check that had not finished has not passed.
  void Cancel();
  /// The same, but a file whose check had not finished is left as it is, untried.
  void Abandon();

  /// From 0 to 1. Any thread.
  float progress() const;
  /// After `Run`: empty if the file is good.
  const std::string& error() const { return error_; }

 private:
  /// False, with the error, if it failed.
  bool Flushed();
  void ReadPlainFile();
  void DecodeIntoFile();
  void Count(std::string_view bytes);

  const std::string path_;
  const uint64_t size_;
  const uint32_t expectedCrc32_;
  std::optional<std::string> compressedBody_;
  const bool flushes_;

  Crc32::PerByteCrc32 crc32_;
  std::atomic<uint64_t> count_ = 0;
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> keepsFile_ = false;
  std::mutex running_;
  bool finished_ = false;
  std::string error_;
};

}  // namespace kr
