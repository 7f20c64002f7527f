#pragma once

#include "base/array.h"

// The host keeps raw bytes in strings; scripts keep them in byte arrays.

namespace kr {

/// Good for as long as the array lives. Throws a null-reference exception for null.
inline std::string_view BytesOf(const Array<uint8_t>& array) {
  const std::span<uint8_t> bytes = array.span();
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Array<uint8_t> ToByteArray(std::string_view bytes) {
  Array<uint8_t> array = Array<uint8_t>::OfLength(static_cast<int64_t>(bytes.size()));
  if (!bytes.empty()) std::memcpy(array.span().data(), bytes.data(), bytes.size());
  return array;
}

}  // namespace kr
