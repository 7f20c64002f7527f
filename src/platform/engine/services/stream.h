#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kr {

/// Bytes that are read and written at a moving position. Failures throw I/O exceptions.
class Stream {
 public:
  virtual ~Stream() = default;

  /// The part of `buffer` that was filled: all of it, unless the stream ends first.
  virtual std::string_view Read(std::span<char> buffer) = 0;
  virtual void Write(std::string_view bytes) = 0;
  virtual void Seek(uint64_t position) = 0;
  /// Drops the content and goes back to the start.
  virtual void Truncate() = 0;
};

}  // namespace kr
