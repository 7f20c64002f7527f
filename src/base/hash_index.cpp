#include "base/hash_index.h"

#include <algorithm>
#include <cstdint>

namespace kr {

int HashIndex::Find(int hash, FunctionRef<bool(int)> matches) const {
  if (buckets_.empty()) return -1;
  for (int position = buckets_[BucketOf(hash)]; position >= 0; position = links_[position].next) {
    if (links_[position].hash == hash && matches(position)) return position;
  }
  return -1;
}

void HashIndex::Append(int hash) {
  if (links_.size() == buckets_.size()) {
    buckets_.assign(std::max<size_t>(8, 2 * buckets_.size()), -1);
    for (size_t position = 0; position < links_.size(); ++position) {
      if (!links_[position].removed) Chain(static_cast<int>(position));
    }
  }
  links_.push_back({hash, -1, false});
  Chain(static_cast<int>(links_.size()) - 1);
}

void HashIndex::Remove(int position) {
  int* link = &buckets_[BucketOf(links_[position].hash)];
  while (*link != position) link = &links_[*link].next;
  *link = links_[position].next;
  links_[position].removed = true;
}

void HashIndex::Clear() {
  buckets_.clear();
  links_.clear();
}

size_t HashIndex::BucketOf(int hash) const {
  // Integers are their own hash, so spread them before taking the low bits.
  constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  return (static_cast<uint32_t>(hash) * kGoldenRatio >> 32) & (buckets_.size() - 1);
}

void HashIndex::Chain(int position) {
  links_[position].next = std::exchange(buckets_[BucketOf(links_[position].hash)], position);
}

}  // namespace kr
