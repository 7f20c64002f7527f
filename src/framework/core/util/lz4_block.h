#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kr {

/// Raw LZ4 blocks: no frame, and the decoded length is stored elsewhere.
struct Lz4Block {
  static std::string Encode(std::string_view plain);

  /// Throws an invalid-data exception unless the block gives exactly `decodedLength` bytes. A
  /// length that so short a block could never give is refused before anything is allocated.
  static std::string Decode(std::string_view block, uint64_t decodedLength);
};

}  // namespace kr
