#pragma once

#include "base/checks.h"
#include "base/hash_index.h"
#include "base/item_iterator.h"
#include "base/values.h"

namespace kr {

/// The storage of `Dictionary` and `HashSet`: entries with a member `key`, found by hash and kept
/// in the order of insertion. A removed entry is released only after the table is in order again.
template <class Entry>
class OrderedTable {
 public:
  using Key = decltype(Entry::key);

  int count() const { return count_; }

  /// Good until the table changes.
  Entry* Find(const Key& key) {
    const int position = PositionOf(key);
    return position < 0 ? nullptr : &*entries_[position];
  }
  const Entry* Find(const Key& key) const { return const_cast<OrderedTable*>(this)->Find(key); }

  /// The key must not be present yet.
  void Append(Entry entry) {
    if (entries_.size() > 2 * static_cast<size_t>(count_) + 8) Compact();
    CheckCount(count_ + 1, sizeof(Entry));
    index_.Append(HashValue(entry.key));
    entries_.emplace_back(std::move(entry));
    ++count_;
  }

  bool Remove(const Key& key) {
    const int position = PositionOf(key);
    if (position < 0) return false;
    [[maybe_unused]] const auto removed = std::exchange(entries_[position], std::nullopt);
    index_.Remove(position);
    --count_;
    return true;
  }

  void Clear() { [[maybe_unused]] const OrderedTable removed = std::exchange(*this, {}); }

  /// Closes the gaps that removals left.
  void Compact() {
    for (auto& entry : std::exchange(*this, {}).entries_) {
      if (entry) Append(std::move(*entry));
    }
  }

  std::vector<Entry> Snapshot() const {
    std::vector<Entry> entries;
    entries.reserve(count_);
    for (const auto& entry : entries_) {
      if (entry) entries.push_back(*entry);
    }
    return entries;
  }

 private:
  int PositionOf(const Key& key) const {
    return index_.Find(HashValue(key), [&](int i) { return ValuesEqual(entries_[i]->key, key); });
  }

  HashIndex index_;
  std::vector<std::optional<Entry>> entries_;
  int count_ = 0;
};

/// Walks a copy of a table's contents, so the loop's body may change the table.
template <class Item>
class SnapshotIterator {
 public:
  explicit SnapshotIterator(std::vector<Item> items) : items_(std::move(items)) {}

  const Item& operator*() const { return items_[index_]; }
  SnapshotIterator& operator++() {
    ++index_;
    return *this;
  }
  bool operator==(ItemsEnd) const { return index_ == items_.size(); }

 private:
  std::vector<Item> items_;
  size_t index_ = 0;
};

}  // namespace kr
