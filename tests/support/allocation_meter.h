#pragma once

#include <cstddef>

namespace kr {

/// Counts what this thread allocates with `new` from its making on, so that a test can hold the
/// work of a task against the number of its parts instead of timing it, which a busy machine would
/// decide. A program that links it has its `new` and `delete` replaced by counting ones over
/// `malloc`; what other threads allocate is not counted.
class AllocationMeter {
 public:
  AllocationMeter();

  std::size_t allocations() const;
  std::size_t bytes() const;

 private:
  std::size_t firstAllocations_;
  std::size_t firstBytes_;
};

}  // namespace kr
