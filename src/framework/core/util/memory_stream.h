/*
 * Reads and writes a string in memory through a single position. To read back what was just
 * written, seek to the start first. The position never passes the end, which copy and replace
 * need, as they throw beyond it.
 */
#pragma once

#include <string>

#include "platform/engine/services/stream.h"

namespace kr {

/// A stream over bytes that it holds itself.
class MemoryStream final : public Stream {
 public:
  explicit MemoryStream(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }

  std::string_view Read(std::span<char> buffer) override {
    const size_t count = bytes_.copy(buffer.data(), buffer.size(), position_);
    position_ += count;
    return {buffer.data(), count};
  }

  void Write(std::string_view bytes) override {
    // Overwrites what is there and grows past the end: "xy" written at 3 into "abcd" gives
    // "abcxy".
    bytes_.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
  }

  /// Stops at the end.
  void Seek(uint64_t position) override { position_ = std::min(position, bytes_.size()); }

  void Truncate() override {
    bytes_.clear();
    position_ = 0;
  }

 private:
  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace kr
