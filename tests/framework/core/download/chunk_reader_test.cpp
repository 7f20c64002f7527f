/*
 * Decodes hand-made and generated chunk streams, checks that damaged ones are refused with a
 * fitting message, and checks the running CRC-32 against known values. A chunk is a type byte, its
 * lengths as variable-length numbers, and its data.
 */
#include "framework/core/download/chunk_reader.h"

#include <gtest/gtest.h>

#include "base/exception.h"
#include "content_server/served_folder.h"
#include "framework/core/download/crc32.h"
#include "pack/stored_forms.h"

namespace kr {
namespace {

using namespace std::string_literals;

std::string Decode(const std::string& stream, uint64_t limit = UINT64_MAX) {
  ChunkReader reader(stream, limit);
  std::string plain;
  // An empty chunk ends the loop, so the reader itself must skip empty chunks inside a stream, or
  // the rest would be lost.
  for (std::string_view chunk; !(chunk = reader.Next()).empty();) plain += chunk;
  return plain;
}

TEST(ChunkReaderTest, JoinsStoredAndCompressedChunksAndSkipsEmptyOnes) {
  // The last chunk is a literal, a match of ten that repeats it, and five literals.
  EXPECT_EQ(Decode("\0\2ab"s + "\0\0"s + "\1\0\0"s + "\3\x10\x0A\x16x\1\0\x50hello"s),
            "abxxxxxxxxxxxhello");
  const std::string plain = SampleBytes(2'500'000);
  // The limit equals the plain size exactly, so reaching it is still allowed.
  EXPECT_EQ(Decode(EncodeChunkStream(plain), plain.size()), plain);
}

TEST(ChunkReaderTest, RefusesHostileStreams) {
  // Nine length bytes ending in 7F state 2^63-1, a valid number with no data behind it; a tenth
  // byte of 2 passes 64 bits. The "cannot hold" case claims 2^30 bytes from a block of two.
  const std::pair<std::string, std::string> cases[] = {
      {"\1"s, "ends inside"},
      {"\0\x80"s, "ends inside"},
      {"\0\5abc"s, "ends inside"},
      {"\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"s, "ends inside"},
      {"\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x02"s, "64 bits"},
      {"\1\1\2ab"s, "longer than"},
      {"\5\2\2ab"s, "Chunks with multiple passes are not supported."},
      {"\1\x80\x80\x80\x80\x04\2ab"s, "cannot hold"},
      {"\1\x09\3\x20hi"s, "stated length"},
  };
  for (const auto& [stream, text] : cases) {
    try {
      Decode(stream);
      ADD_FAILURE() << text;
    } catch (const Exception& failure) {
      EXPECT_NE(failure.message().find(text), std::string::npos) << failure.message();
    }
  }
  // The limit covers the sum: each chunk of 2 fits in 3, both together do not.
  EXPECT_THROW(Decode("\0\2ab\0\2cd"s, 3), InvalidDataException);
}

TEST(Crc32Test, GivesTheStandardCheckValues) {
  Crc32::PerByteCrc32 crc;
  crc.ComputeNextByte('1');
  crc.ComputeNextRangeBytes({});
  // Feeding a byte, nothing, and then the rest must equal one pass over 123456789.
  crc.ComputeNextRangeBytes("23456789");
  EXPECT_EQ(crc.GetCurrentCrc32(), 0xCBF43926);

  const Crc32::Table other = Crc32::InitializeTable(0x82F63B78);
  // Reset must also drop the running value, as the whole text is fed again.
  crc.Reset(&other, Crc32::kDefaultSeed);
  crc.ComputeNextRangeBytes("123456789");
  EXPECT_EQ(crc.GetCurrentCrc32(), 0xE3069283);
}

}  // namespace
}  // namespace kr
