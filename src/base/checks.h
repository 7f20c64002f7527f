#pragma once

#include <cstddef>
#include <cstdint>

// The checks that stand between a script's numbers and the host's memory.

namespace kr {

class Type;

[[noreturn]] void ThrowInvalidCast(const Type& from, const Type& to);
[[noreturn]] void ThrowArgumentNull(const char* name);
[[noreturn]] void ThrowIndexOutOfRange(int64_t index, size_t size);

/// The index, if 0 <= index < size.
inline size_t CheckIndex(int64_t index, size_t size) {
  if (static_cast<uint64_t>(index) >= size) [[unlikely]]
    ThrowIndexOutOfRange(index, size);
  return static_cast<size_t>(index);
}

/// Throws unless `count` elements from `start` lie within `size` elements.
void CheckRange(int64_t start, int64_t count, size_t size);

/// The count, if it is not negative and that many elements make a sane allocation.
size_t CheckCount(int64_t count, size_t elementSize);

}  // namespace kr
