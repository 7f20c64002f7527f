/*
 * Sorts and searches by position alone, leaving the elements to the callbacks. The sort is a
 * bottom-up merge that returns a permutation; the linear searches check their range before the
 * first callback.
 */
#include "base/searching.h"

#include <algorithm>
#include <numeric>

#include "base/checks.h"

namespace kr {

std::vector<int> SortedOrder(int count, FunctionRef<int(int, int)> compare) {
  std::vector<int> order(count);
  std::vector<int> merged(count);
  std::iota(order.begin(), order.end(), 0);

  const size_t size = order.size();
  for (size_t width = 1; width < size; width *= 2) {
    for (size_t start = 0; start < size; start += 2 * width) {
      const size_t middle = std::min(start + width, size);
      const size_t end = std::min(middle + width, size);
      for (size_t left = start, right = middle, out = start; out < end; ++out) {
        // The bounds are tested before compare is called; on a tie the left position wins, which
        // keeps equal ones in order.
        const bool takeLeft =
            left < middle && (right == end || compare(order[left], order[right]) <= 0);
        merged[out] = order[takeLeft ? left++ : right++];
      }
    }
    order.swap(merged);
  }
  return order;
}

int BinarySearchPosition(int start, int count, FunctionRef<int(int)> compareAt) {
  int low = start;
  int high = start + count - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const int order = compareAt(middle);
    if (order == 0) return middle;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  // Here low is the insertion point, and its complement is negative even for 0, where ~0 is -1.
  return ~low;
}

int FindForwards(int start, int count, int size, FunctionRef<bool(int)> matches) {
  CheckRange(start, count, size);
  for (int position = start; position < start + count; ++position) {
    if (matches(position)) return position;
  }
  return -1;
}

int FindBackwards(int start, int count, int size, FunctionRef<bool(int)> matches) {
  if (size > 0) CheckIndex(start, size);
  // Start 4 with count 3 covers 2 to 4, so the checked range begins at 2.
  CheckRange(int64_t{start} - count + 1, count, size);
  for (int position = start; position > start - count; --position) {
    if (matches(position)) return position;
  }
  return -1;
}

}  // namespace kr
