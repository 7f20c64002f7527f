/*
 * Turns bad references, casts, indexes and sizes into exceptions the caller can catch. The range
 * and count checks compare in an order that cannot overflow.
 */
#include "base/checks.h"

#include <fmt/format.h>

#include "base/exception.h"

namespace kr {

void ThrowNullReference() {
  throw NullReferenceException("Object reference not set to an instance of an object.");
}

void ThrowInvalidCast(const Type& from, const Type& to) {
  throw InvalidCastException(fmt::format("Cannot cast {} to {}.", from.fullName(), to.fullName()));
}

void ThrowArgumentNull(const char* name) {
  throw ArgumentNullException(fmt::format("The argument '{}' cannot be null.", name));
}

void ThrowIndexOutOfRange(int64_t index, size_t size) {
  throw IndexOutOfRangeException(fmt::format("Index {} is outside {} elements.", index, size));
}

void CheckRange(int64_t start, int64_t count, size_t size) {
  const auto total = static_cast<int64_t>(size);
  // `total - start` is taken only once `start` is known to lie within the total. Adding `start +
  // count` instead could overflow for huge counts.
  if (start < 0 || count < 0 || start > total || count > total - start) {
    throw ArgumentOutOfRangeException(
        fmt::format("{} elements from {} do not lie within {}.", count, start, size));
  }
}

size_t CheckCount(int64_t count, size_t elementSize) {
  // The system would promise more and then kill the process when the pages are touched.
  constexpr size_t kLargestAllocation = size_t{1} << 30;
  if (count < 0) throw ArgumentOutOfRangeException(fmt::format("The count {} is negative.", count));
  // With 8-byte elements the limit is 134'217'728 of them. An element size of 0 counts as 1, which
  // avoids dividing by zero.
  if (static_cast<size_t>(count) > kLargestAllocation / std::max<size_t>(elementSize, 1)) {
    throw OutOfMemoryException(fmt::format("{} elements are too many.", count));
  }
  return static_cast<size_t>(count);
}

}  // namespace kr
