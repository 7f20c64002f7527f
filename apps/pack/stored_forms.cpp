/*
 * Builds three stored formats in memory: a stream of chunks, a zip archive and a bundle offset
 * table. The stream and the table are put together from small writers for numbers and counted
 * bytes. The archive comes from libzip, which writes into a memory source that is read back after
 * closing.
 */
#include "pack/stored_forms.h"

#include <zip.h>

#include <memory>

#include "base/exception.h"
#include "framework/core/download/chunk_reader.h"
#include "framework/core/util/lz4_block.h"

namespace kr {
namespace {

constexpr size_t kChunkSize = 1024 * 1024;
/// 1 January 1980, in the archive's own notation.
constexpr uint16_t kFixedDate = 1 << 5 | 1;

// Seven bits a byte, lowest first, with the top bit set on each byte but the last: 300 gives AC
// 02, and 0 a single 00.
std::string Varint(uint64_t value) {
  std::string bytes;
  for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
  return bytes + static_cast<char>(value);
}

std::string Counted(std::string_view bytes) {
  return Varint(bytes.size()).append(bytes);
}

template <class T>
std::string LittleEndian(T value) {
  std::string bytes;
  for (size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

void CheckZip(bool succeeded) {
  if (!succeeded) throw IOException("Could not make a zip archive.");
}

void AddToZip(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The source only points at the bytes, which libzip reads in zip_close, so they must live until
  // then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The archive takes the source over only if adding it succeeds.
  if (index < 0) zip_source_free(source);
  // Without a fixed date the time of packing would go into the archive, and equal files would give
  // different bytes.
  CheckZip(index >= 0 && zip_file_set_dostime(archive, index, 0, kFixedDate, 0) == 0);
}

std::string ReadWhole(zip_source_t* source) {
  zip_stat_t status;
  CheckZip(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
  std::string bytes(status.size, '\0');
  const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  CheckZip(count == static_cast<zip_int64_t>(bytes.size()));
  return bytes;
}

}  // namespace

std::string EncodeChunkStream(std::string_view plain) {
  std::string stream;
  for (size_t start = 0; start < plain.size(); start += kChunkSize) {
    const std::string_view chunk = plain.substr(start, kChunkSize);
    const std::string block = Lz4Block::Encode(chunk);
    if (block.size() < chunk.size()) {
      // A raw LZ4 block does not tell its decoded size, so that goes in front.
      stream += Varint(ChunkReader::kCompressed) + Varint(chunk.size()) + Counted(block);
    } else {
      // A full chunk costs 4 extra bytes here, 1 for the 0 and 3 for its length. A stream can thus
      // outgrow its input, and PublishFile then stores the plain bytes.
      stream += Varint(0) + Counted(chunk);
    }
  }
  return stream;
}

std::string EncodeZip(const FileSet& files) {
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
      zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), &zip_discard);
  CheckZip(archive != nullptr);
  zip_source_keep(memory.get());  // The archive has taken over one share.

  for (const auto& [name, bytes] : files) AddToZip(archive.get(), name, bytes);
  // If closing fails the archive is still ours to discard, so the pointer is released only after
  // this check.
  CheckZip(zip_close(archive.get()) == 0);
  static_cast<void>(archive.release());  // Closing has freed it.
  return ReadWhole(memory.get());
}

std::string EncodeOffsetTable(std::string_view fragment,
                              const std::map<std::string, int32_t>& offsets) {
  // Built first because its size in bytes goes before it. A single path of 10 characters gives 4 +
  // 1 + 10 + 8 = 23.
  std::string table = LittleEndian(static_cast<int32_t>(offsets.size()));
  for (const auto& [path, offset] : offsets) table += Counted(path) + LittleEndian<int64_t>(offset);
  return LittleEndian<int32_t>(1) + Counted(fragment) +
         LittleEndian(static_cast<int32_t>(table.size())) + table;
}

}  // namespace kr
