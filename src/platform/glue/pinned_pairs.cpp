/*
 * Holds two pinning collector handles under one number. A null object gets handle 0, which Unpin
 * skips, and releasing an unknown pair does nothing.
 */
#include "platform/glue/pinned_pairs.h"

namespace kr::glue {
namespace {

uint32_t PinObject(MonoObject* object) {
  return object ? mono_gchandle_new(object, true) : 0;
}

void Unpin(uint32_t handle) {
  if (handle != 0) mono_gchandle_free(handle);
}

}  // namespace

uint64_t PinnedPairs::Pin(MonoObject* first, MonoObject* second) {
  static uint64_t lastPair = 0;
  pairs_.emplace(++lastPair, Handles{PinObject(first), PinObject(second)});
  return lastPair;
}

uint64_t PinnedPairs::Replace(uint64_t oldPair, MonoObject* first, MonoObject* second) {
  const auto old = pairs_.find(oldPair);
  if (!second && old != pairs_.end() && old->second.second != 0) {
    second = mono_gchandle_get_target(old->second.second);
  }
  // The new pair is pinned before the old one is released, so an object that is in both is never
  // left unpinned and free to move.
  const uint64_t pair = Pin(first, second);
  Release(oldPair);
  return pair;
}

void PinnedPairs::Release(uint64_t pair) {
  const auto released = pairs_.extract(pair);
  if (!released) return;
  Unpin(released.mapped().first);
  Unpin(released.mapped().second);
}

void PinnedPairs::ReleaseAll() {
  while (!pairs_.empty()) Release(pairs_.begin()->first);
}

}  // namespace kr::glue
