#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kr {

/// Decodes the stored form of a compressed file, one chunk at a time (see docs/formats.md).
class ChunkReader {
 public:
  /// The flag of a chunk whose data is an LZ4 block.
  static constexpr uint64_t kCompressed = 1;

  /// The input must outlive the reader. It may not decode to more than `sizeLimit` bytes.
  ChunkReader(std::string_view input, uint64_t sizeLimit);

  /// The bytes of the next chunk, good until the next call; empty at the end of the input.
  /// Throws for malformed input.
  std::string_view Next();

 private:
  std::string_view ReadChunk();
  uint64_t ReadVarint();
  std::string_view Take(uint64_t count);

  std::string_view input_;
  uint64_t bytesAllowed_;
  std::string decoded_;
};

}  // namespace kr
