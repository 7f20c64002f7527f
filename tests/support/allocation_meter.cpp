/*
 * Replaces the global allocation operators by ones that add to two counters of the calling thread.
 * A meter stores both counters when it is made and later reports the difference, so meters can
 * nest and never reset anything. The forms of new end in Allocate, and the forms of delete end in
 * free.
 */
#include "support/allocation_meter.h"

#include <cstdlib>
#include <new>

namespace kr {
namespace {

// Since the thread started. Plain counters: they have no constructor that could run too late.
thread_local std::size_t allocationsSoFar = 0;
thread_local std::size_t bytesSoFar = 0;

// Counts the size asked for, not the rounded one: 20 bytes aligned to 16 take 32 but add 20. The
// counters go up first, so a failed attempt counts too.
void* Allocate(std::size_t size, std::size_t alignment) {
  ++allocationsSoFar;
  bytesSoFar += size;
  // Both have to be whole multiples of the alignment, and a size of 0 still needs an address.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  // malloc already aligns for max_align_t, and free accepts the memory of both calls, so delete
  // need not know which was used.
  void* memory = alignment <= alignof(std::max_align_t)
                     ? std::malloc(rounded == 0 ? 1 : rounded)
                     : std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

AllocationMeter::AllocationMeter() : firstAllocations_(allocationsSoFar), firstBytes_(bytesSoFar) {}

// Has to be called on the thread that made the meter, since another thread's counter has a
// different start.
std::size_t AllocationMeter::allocations() const {
  return allocationsSoFar - firstAllocations_;
}

std::size_t AllocationMeter::bytes() const {
  return bytesSoFar - firstBytes_;
}

}  // namespace kr

void* operator new(std::size_t size) {
  return kr::Allocate(size, alignof(std::max_align_t));
}

void* operator new[](std::size_t size) {
  return kr::Allocate(size, alignof(std::max_align_t));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
  return kr::Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
  return kr::Allocate(size, static_cast<std::size_t>(alignment));
}

// This form must not throw, so a failure becomes null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return kr::Allocate(size, alignof(std::max_align_t));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete[](void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
