/*
 * Packs and unpacks single LZ4 blocks through the lz4 library, whose lengths are ints, so both
 * directions check sizes before they cast.
 */
#include "framework/core/util/lz4_block.h"

#include <lz4.h>

#include "base/exception.h"

namespace kr {
namespace {

/// Each stored byte lengthens a match by at most this much.
constexpr uint64_t kGreatestExpansion = 255;

}  // namespace

std::string Lz4Block::Encode(std::string_view plain) {
  if (plain.size() > LZ4_MAX_INPUT_SIZE) throw ArgumentException("Too long for one LZ4 block.");

  const int plainLength = static_cast<int>(plain.size());
  std::string block(LZ4_compressBound(plainLength), '\0');
  // The buffer has the library's worst-case size, so compression cannot run out of room; the
  // resize then drops the unused tail.
  block.resize(LZ4_compress_default(plain.data(), block.data(), plainLength,
                                    static_cast<int>(block.size())));
  return block;
}

std::string Lz4Block::Decode(std::string_view block, uint64_t decodedLength) {
  // A block of 10 bytes may claim at most 2550. The size test comes earlier in the chain, which
  // keeps the product from overflowing.
  if (block.empty() || block.size() > INT32_MAX || decodedLength > LZ4_MAX_INPUT_SIZE ||
      decodedLength > block.size() * kGreatestExpansion) {
    throw InvalidDataException("An LZ4 block states a length that it cannot hold.");
  }

  std::string plain(decodedLength, '\0');
  const int decoded = LZ4_decompress_safe(
      block.data(), plain.data(), static_cast<int>(block.size()), static_cast<int>(plain.size()));
  // The library returns a negative number for a malformed block, so this one comparison catches
  // both that and a wrong length.
  if (decoded != static_cast<int>(plain.size())) {
    throw InvalidDataException("An LZ4 block does not decode to its stated length.");
  }
  return plain;
}

}  // namespace kr
