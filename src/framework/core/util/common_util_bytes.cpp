/*
 * Turns integers into bytes and back, most significant byte first, and takes MD5 digests of texts,
 * arrays and files. The integer methods are thin wrappers over the templates above them: writers
 * go through Encode, and readers make sure that enough bytes are there before they call Decode.
 * The C++ type handed to a template sets how many bytes are used, so a changed cast or template
 * argument changes the stored layout.
 */
#include <fmt/format.h>

#include <algorithm>

#include "base/bytes.h"
#include "framework/core/util/common_util.h"
#include "framework/core/util/md5.h"
#include "platform/engine/services/file_stream.h"

namespace kr {
namespace {

constexpr size_t kFileBufferSize = 64 * 1024;

template <class T>
std::string Encode(T value) {
  std::string bytes;
  // For an int the shifts are 24, 16, 8 and 0, so 0x01020304 becomes 01 02 03 04. The counter must
  // be signed, because the loop ends when it reaches -8.
  for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8) {
    bytes += static_cast<char>(value >> shift);
  }
  return bytes;
}

template <class T>
T Decode(std::string_view bytes) {
  uint32_t value = 0;
  // Taking each char as unsigned stops a byte of 0x80 or more from spreading its sign. FF FE gives
  // 0xFFFE, which the cast to int16_t turns into -2.
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return static_cast<T>(value);
}

template <class T>
int WriteAt(const Array<uint8_t>& bytes, T value, int pos) {
  for (const uint8_t byte : Encode(value)) bytes.Set(pos++, byte);
  return pos;
}

template <class T>
T ReadAt(const Array<uint8_t>& bytes, int pos) {
  CheckIndex(pos, bytes.length());
  // The last byte is checked too, since substr would silently cut a number short at the end. The
  // 64-bit sum cannot overflow for a position near the greatest int.
  CheckIndex(pos + int64_t{sizeof(T)} - 1, bytes.length());
  return Decode<T>(BytesOf(bytes).substr(pos, sizeof(T)));
}

template <class T>
T ReadAt(Stream& stream, int pos) {
  if (pos >= 0) stream.Seek(pos);
  std::array<char, sizeof(T)> buffer;
  const std::string_view bytes = stream.Read(buffer);
  if (bytes.size() < sizeof(T)) throw EndOfStreamException("The stream ends inside a number.");
  return Decode<T>(bytes);
}

String HyphenatedMd5(std::string_view bytes) {
  return fmt::format("{:02X}", fmt::join(Md5::Of(bytes), "-"));
}

}  // namespace

int CommonUtil::WriteInt2BEBytes(const Array<uint8_t>& bytes, int data, int pos) {
  return WriteAt(bytes, data, pos);
}

int CommonUtil::ReadIntFromBEBytes(const Array<uint8_t>& bytes, int pos) {
  return ReadAt<int>(bytes, pos);
}

int CommonUtil::WriteShort2BEBytes(const Array<uint8_t>& bytes, int16_t data, int pos) {
  return WriteAt(bytes, data, pos);
}

int16_t CommonUtil::ReadShortFromBEBytes(const Array<uint8_t>& bytes, int pos) {
  return ReadAt<int16_t>(bytes, pos);
}

void CommonUtil::WriteInt2BEBytes(Stream& stream, int data) {
  stream.Write(Encode(data));
}

void CommonUtil::WriteShort2BEBytes(Stream& stream, int data) {
  // The cast picks the two-byte form and keeps the low 16 bits: 65537 is written as 00 01.
  stream.Write(Encode(static_cast<int16_t>(data)));
}

int CommonUtil::ReadIntFromBEBytes(Stream& stream, int pos) {
  return ReadAt<int>(stream, pos);
}

int16_t CommonUtil::ReadShortFromBEBytes(Stream& stream, int pos) {
  return ReadAt<int16_t>(stream, pos);
}

void CommonUtil::MemSet(const Array<uint8_t>& array, uint8_t value) {
  if (!array) ThrowArgumentNull("array");
  std::ranges::fill(array.span(), value);
}

String CommonUtil::GetStringHash(const String& text) {
  return HyphenatedMd5(text.value());
}

String CommonUtil::GetBytesHash(const Array<uint8_t>& bytes) {
  return HyphenatedMd5(BytesOf(bytes));
}

String CommonUtil::GetBytesMD5(const Array<uint8_t>& bytes) {
  return Md5::Text(Md5::Of(BytesOf(bytes)));
}

String CommonUtil::GetFileMD5(const String& path) {
  FileStream file(path.value(), FileStream::Mode::Read);
  std::vector<char> buffer(kFileBufferSize);
  Md5 md5;
  // An empty piece marks the end of the file. The digest does not depend on where the pieces are
  // cut, so the buffer size is free to change.
  for (std::string_view piece; !(piece = file.Read(buffer)).empty();) md5.Add(piece);
  return Md5::Text(md5.Finish());
}

}  // namespace kr
