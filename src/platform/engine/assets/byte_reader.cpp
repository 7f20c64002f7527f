/*
 * Hands out successive views into the caller's bytes without copying; a read that fails leaves the
 * position unchanged.
 */
#include "platform/engine/assets/byte_reader.h"

#include "base/exception.h"

namespace kr {

std::string_view ByteReader::ReadBytes(size_t count) {
  if (count > rest_.size())
    throw EndOfStreamException("Unable to read beyond the end of the data.");
  const std::string_view bytes = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return bytes;
}

}  // namespace kr
