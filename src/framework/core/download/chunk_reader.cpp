/*
 * Cuts the input into chunks, each with a header of variable-length numbers, and returns stored
 * data as a view of the input and compressed data as a view of `decoded_`. The size allowance
 * falls with each header read.
 */
#include "framework/core/download/chunk_reader.h"

#include "base/exception.h"
#include "framework/core/util/lz4_block.h"

namespace kr {
namespace {

constexpr uint64_t kFirstPassesFlag = 4;

}  // namespace

ChunkReader::ChunkReader(std::string_view input, uint64_t sizeLimit)
    : input_(input), bytesAllowed_(sizeLimit) {}

std::string_view ChunkReader::Next() {
  while (!input_.empty()) {
    const std::string_view chunk = ReadChunk();
    // Empty chunks are skipped, since an empty result means the end to the caller.
    if (!chunk.empty()) return chunk;
  }
  return {};
}

std::string_view ChunkReader::ReadChunk() {
  const uint64_t flags = ReadVarint();
  const uint64_t decodedLength = ReadVarint();
  // Checked before anything is decoded, so the header cannot demand an outsized buffer, and the
  // subtraction below cannot wrap.
  if (decodedLength > bytesAllowed_) {
    throw InvalidDataException("The chunks decode to more than the size of the file.");
  }
  bytesAllowed_ -= decodedLength;
  if (!(flags & kCompressed)) return Take(decodedLength);

  const uint64_t storedLength = ReadVarint();
  if (storedLength > decodedLength) {
    throw InvalidDataException("A chunk is longer than what it decodes to.");
  }
  const std::string_view block = Take(storedLength);
  if (flags >= kFirstPassesFlag) {
    throw NotSupportedException("Chunks with multiple passes are not supported.");
  }
  if (decodedLength == 0) return {};
  decoded_ = Lz4Block::Decode(block, decodedLength);
  return decoded_;
}

uint64_t ChunkReader::ReadVarint() {
  uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const uint8_t byte = Take(1)[0];
    const uint64_t bits = byte & 0x7F;
    // Shifting there and back shows lost bits: at shift 63 only one bit still fits, so a 2 is
    // refused.
    if (bits << shift >> shift != bits) break;
    value |= bits << shift;
    // The low seven bits come first: 0xAC 0x02 is 44 + (2 << 7) = 300.
    if (!(byte & 0x80)) return value;
  }
  throw InvalidDataException("A chunk has a number of more than 64 bits.");
}

std::string_view ChunkReader::Take(uint64_t count) {
  if (count > input_.size()) throw EndOfStreamException("The input ends inside a chunk.");
  const std::string_view taken = input_.substr(0, count);
  input_.remove_prefix(count);
  return taken;
}

}  // namespace kr
