#pragma once

#include "base/ref.h"

namespace kr {

struct ItemsEnd {};

/// Walks a shared collection by position. It keeps the collection alive, asks for its size at
/// every step and yields copies, so the loop's body may run script code that changes anything.
template <class Items>
class ItemIterator {
 public:
  explicit ItemIterator(Items items) : items_(std::move(items)) {}

  auto operator*() const { return items_[index_]; }
  ItemIterator& operator++() {
    ++index_;
    return *this;
  }
  bool operator==(ItemsEnd) const {
    if constexpr (requires { items_.length(); }) {
      return index_ >= items_.length();
    } else {
      return index_ >= items_->count();
    }
  }

 private:
  Items items_;
  int index_ = 0;
};

}  // namespace kr
