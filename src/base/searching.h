#pragma once

#include <vector>

#include "base/function_ref.h"

// Sorting and searching over positions. Whatever the callbacks answer, only positions inside the
// given range are asked about, and every call ends.

namespace kr {

/// The positions 0 to count - 1 in the order that `compare` gives them; equal ones keep theirs.
std::vector<int> SortedOrder(int count, FunctionRef<int(int, int)> compare);

/// The position at which `compareAt` gives 0, or the complement of where that would be.
int BinarySearchPosition(int start, int count, FunctionRef<int(int)> compareAt);

/// The first match among `count` positions from `start` in a collection of `size`, or -1.
int FindForwards(int start, int count, int size, FunctionRef<bool(int)> matches);

/// The same, going down from `start`.
int FindBackwards(int start, int count, int size, FunctionRef<bool(int)> matches);

}  // namespace kr
