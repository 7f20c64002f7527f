/*
 * Packs named files into one checksummed block of bytes and reads such a block back from any
 * offset in a file. `Pack` writes the body first, since the header carries its checksum and size.
 * `Read` goes the other way: it fetches the header, uses its size to fetch the body, compares
 * checksums, and only then lets the constructor split the body into entries. Those entries are
 * views into the body that the object owns.
 */
#include "platform/engine/assets/bundle_file.h"

#include <zlib.h>

#include <fstream>

#include "base/exception.h"
#include "platform/engine/assets/byte_reader.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

constexpr std::string_view kMagic = "KRB1";
// 4 + 4 + 8 = 16 bytes, with no padding because the fields are appended one by one.
constexpr size_t kHeaderSize = kMagic.size() + sizeof(uint32_t) + sizeof(uint64_t);

// Callers name `T` explicitly, since it fixes how many bytes a `size_t` takes up in the format.
template <std::integral T>
void Append(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

uint32_t Checksum(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

/// Checks that the file has the bytes before it makes room for them.
std::string ReadRange(const std::string& path, uint64_t offset, uint64_t size) {
  const uint64_t fileSize = Files::Size(path);
  // Compares by subtraction because `offset + size` could wrap round. With 100 bytes in the file
  // and an offset of 90, a size of 20 exceeds the 10 left and throws. The first test keeps the
  // subtraction from going below zero.
  if (offset > fileSize || size > fileSize - offset) {
    throw EndOfStreamException("The bundle is cut short: " + path);
  }
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(offset));
  if (!file.read(bytes.data(), std::ssize(bytes))) throw IOException("Cannot read " + path);
  return bytes;
}

}  // namespace

std::string BundleFile::Pack(const Contents& contents) {
  std::string body;
  // The map iterates in name order, so equal contents give equal bytes. A file "a" of 3 bytes adds
  // 4 + 1 + 8 + 3 = 16 bytes.
  for (const auto& [name, data] : contents) {
    Append<uint32_t>(body, name.size());
    body += name;
    Append<uint64_t>(body, data.size());
    body += data;
  }
  std::string header(kMagic);
  Append<uint32_t>(header, Checksum(body));
  Append<uint64_t>(header, body.size());
  return header + body;
}

BundleFile BundleFile::Read(const std::string& path, uint64_t offset) {
  const std::string headerBytes = ReadRange(path, offset, kHeaderSize);
  ByteReader header(headerBytes);
  if (header.ReadBytes(kMagic.size()) != kMagic) {
    throw InvalidDataException("The file is not a bundle: " + path);
  }
  const auto checksum = header.Read<uint32_t>();
  // The reads from `header` must follow the order of its fields: the checksum above, then the size
  // here.
  std::string body = ReadRange(path, offset + kHeaderSize, header.Read<uint64_t>());
  if (Checksum(body) != checksum) throw InvalidDataException("The bundle is damaged: " + path);
  return BundleFile(std::move(body));
}

// `body_` is declared before `entries_`, so it is in place when the views into it are made. An
// empty body gives no entries.
BundleFile::BundleFile(std::string body) : body_(std::make_unique<std::string>(std::move(body))) {
  for (ByteReader reader(*body_); reader.remaining() > 0;) {
    const std::string_view name = reader.ReadBytes(reader.Read<uint32_t>());
    const std::string_view data = reader.ReadBytes(reader.Read<uint64_t>());
    if (!entries_.emplace(name, data).second) {
      throw InvalidDataException("The bundle has two files named " + std::string(name));
    }
  }
}

}  // namespace kr
