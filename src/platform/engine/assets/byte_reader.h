#pragma once

#include <bit>
#include <concepts>
#include <cstring>
#include <string_view>

namespace kr {

/// Walks untrusted bytes from the front. Reading past their end throws an end-of-stream exception,
/// so no length in the input can make it allocate or touch anything.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  size_t remaining() const { return rest_.size(); }

  std::string_view ReadBytes(size_t count);

  /// A little-endian integer.
  template <std::integral T>
  T Read() {
    static_assert(std::endian::native == std::endian::little);
    T value;
    std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
    return value;
  }

 private:
  std::string_view rest_;
};

}  // namespace kr
