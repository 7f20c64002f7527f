#pragma once

#include <cstddef>
#include <vector>

#include "base/function_ref.h"

namespace kr {

/// Finds positions by hash, for collections that keep their entries in the order of insertion.
/// Positions count up from 0; one that was removed stays unused until `Clear`.
class HashIndex {
 public:
  /// The position with that hash for which `matches` holds, or -1.
  int Find(int hash, FunctionRef<bool(int)> matches) const;

  /// Enters the next position.
  void Append(int hash);
  void Remove(int position);
  void Clear();

 private:
  struct Link {
    int hash;
    int next;
    bool removed;
  };

  size_t BucketOf(int hash) const;
  void Chain(int position);

  std::vector<int> buckets_;
  std::vector<Link> links_;
};

}  // namespace kr
