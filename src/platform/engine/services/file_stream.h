#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/engine/services/stream.h"

namespace kr {

/// An open file, for content too large to hold whole. One thread at a time may use it.
class FileStream final : public Stream {
 public:
  enum class Mode { Read, Replace, Append };

  /// Opening for writing creates the file, and is announced to the observer of `Files`.
  FileStream(std::string path, Mode mode);

  std::string_view Read(std::span<char> buffer) override;
  void Write(std::string_view bytes) override;
  void Seek(uint64_t position) override;
  void Truncate() override;

  /// A writer calls this last: the destructor flushes too, but cannot report a full disk.
  void Flush();

 private:
  void Check(bool succeeded, std::string_view verb) const;

  std::string path_;
  std::unique_ptr<char[]> buffer_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

}  // namespace kr
