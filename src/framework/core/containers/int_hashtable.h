/*
 * Keeps entries in a vector of buckets, each the head of a singly linked chain in which every link
 * owns the next. Lookup, insertion and removal find the chain through `BucketOf`, so an entry's
 * place depends on the bucket count and must be worked out again when the table grows. `Set` grows
 * the table before it links a new entry, and `Remove` hands the emptied entry to the shared free
 * list, from which `NewEntry` takes it back. `Push` and `Pop` work at the head of a chain, and
 * `CopyEntries` relies on that to reproduce the order of iteration.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/arithmetic.h"
#include "base/checks.h"
#include "base/exception.h"
#include "base/out.h"
#include "base/service.h"

namespace kr {

/// A chained hash table from integers to objects. All tables of one `T` share a free list of
/// entries, so a steady flow of insertions and removals allocates nothing. Main thread only.
///
/// Iteration runs from the last bucket to the first, and from the newest entry of each.
template <class T>
class IntHashtable : public Object {
 public:
  struct IntHashtableEntry {
    int key = 0;
    Ref<T> value;
    std::unique_ptr<IntHashtableEntry> next;
  };

 private:
  using Link = std::unique_ptr<IntHashtableEntry>;
  using Buckets = std::vector<Link>;

 public:
  /// The table must not change while one is in use.
  class IntHashtableIterator {
   public:
    // The index starts one past the last bucket, because `HasNext` lowers it before each use.
    explicit IntHashtableIterator(const Buckets& table) : table_(&table), index_(table.size()) {}

    // Moves on only while no entry is at hand, so repeated calls without `Next` skip nothing.
    bool HasNext() {
      while (!entry_ && index_ > 0) entry_ = (*table_)[--index_].get();
      return entry_;
    }

    const IntHashtableEntry& Next() {
      if (!HasNext()) throw InvalidOperationException("inthashtableiterator");
      // Steps along the chain before returning; a null successor makes the next `HasNext` look for
      // another bucket.
      return *std::exchange(entry_, entry_->next.get());
    }

   private:
    const Buckets* table_;
    size_t index_;
    const IntHashtableEntry* entry_ = nullptr;
  };

  explicit IntHashtable(int initialCapacity = 101, float loadFactor = 0.75f)
      : loadFactor_(loadFactor) {
    if (initialCapacity < 0) {
      throw ArgumentException("illegal.capacity." + ValueText(initialCapacity));
    }
    // Written as a negation so that NaN is refused as well.
    if (!(loadFactor > 0)) throw ArgumentException("illegal.load." + ValueText(loadFactor));
    // At least one bucket, even for a capacity of 0, since `BucketOf` divides by the count.
    table_.resize(CheckCount(std::max(initialCapacity, 1), sizeof(Link)));
  }

  int Size() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  /// Null when the key is absent.
  Ref<T> operator[](int key) const {
    const IntHashtableEntry* entry = Find(key);
    return entry ? entry->value : nullptr;
  }

  bool TryGetValue(int key, Out<Ref<T>> value) const {
    const IntHashtableEntry* entry = Find(key);
    value = entry ? entry->value : nullptr;
    // Tells an absent key from one stored with a null value, which `operator[]` cannot.
    return entry;
  }

  bool ContainsKey(int key) const { return Find(key); }

  /// By identity.
  bool Contains(const Ref<T>& value) const {
    for (auto entries = GetEntryIterator(); entries.HasNext();) {
      if (entries.Next().value == value) return true;
    }
    return false;
  }

  /// Inserts or replaces.
  void Set(int key, Ref<T> value) {
    if (IntHashtableEntry* entry = Find(key)) {
      // The old value leaves in the parameter and is released only after the entry holds the new
      // one.
      std::swap(entry->value, value);
      return;
    }
    while (count_ >= threshold()) Rehash();
    // Must follow any growth, which changes the bucket that the key belongs to.
    Push(NewEntry(key, std::move(value)));
    ++count_;
  }

  /// The value that the key had, or null.
  Ref<T> Remove(int key) {
    // Points at the owning link rather than the entry, so the head and the middle of a chain are
    // unlinked alike.
    Link* link = &table_[BucketOf(key)];
    while (*link && (*link)->key != key) link = &(*link)->next;
    if (!*link) return nullptr;

    Link entry = Pop(*link);
    --count_;
    // Moved out first, so that an idle entry in the free list does not keep the value alive.
    Ref<T> value = std::move(entry->value);
    Service<FreeEntries>().entries.push_back(std::move(entry));
    return value;
  }

  // Removes each chain from its head, which sends the entries to the free list. The bucket count
  // stays as it has grown.
  void Clear() {
    for (size_t bucket = table_.size(); bucket-- > 0;) {
      while (table_[bucket]) Remove(table_[bucket]->key);
    }
  }

  IntHashtableIterator GetEntryIterator() const { return IntHashtableIterator(table_); }

  std::vector<int> GetKeys() const {
    std::vector<int> keys;
    keys.reserve(count_);
    for (auto entries = GetEntryIterator(); entries.HasNext();) keys.push_back(entries.Next().key);
    return keys;
  }

  std::vector<int> ToOrderedKeys() const {
    std::vector<int> keys = GetKeys();
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  /// A table with the same entries in the same order. The values are shared.
  template <std::derived_from<IntHashtable> Table = IntHashtable>
  Ref<Table> Clone() const {
    Ref<Table> clone = New<Table>();
    // The cast reaches the private member when `Table` is a derived class.
    static_cast<IntHashtable&>(*clone).CopyEntries(*this);
    return clone;
  }

 private:
  // Nested in the template, so each `T` has a list of its own.
  struct FreeEntries {
    std::vector<Link> entries;
  };

  static Link NewEntry(int key, Ref<T> value) {
    std::vector<Link>& free = Service<FreeEntries>().entries;
    if (free.empty()) free.push_back(std::make_unique<IntHashtableEntry>());
    Link entry = std::move(free.back());
    free.pop_back();
    entry->key = key;
    entry->value = std::move(value);
    return entry;
  }

  static Link Pop(Link& chain) {
    Link entry = std::move(chain);
    // Also leaves the popped entry without a successor, so the rest of the chain stays in the
    // table.
    chain = std::move(entry->next);
    return entry;
  }

  void Push(Link entry) {
    Link& head = table_[BucketOf(entry->key)];
    entry->next = std::move(head);
    head = std::move(entry);
  }

  int threshold() const { return ToInt(static_cast<float>(table_.size()) * loadFactor_); }
  // Clearing the sign bit keeps the index from being negative: -1 becomes 2147483647, which is
  // bucket 33 of 101. Keys that collide this way are told apart by the full comparison in `Find`.
  size_t BucketOf(int key) const { return (key & INT32_MAX) % table_.size(); }

  IntHashtableEntry* Find(int key) const {
    IntHashtableEntry* entry = table_[BucketOf(key)].get();
    while (entry && entry->key != key) entry = entry->next.get();
    return entry;
  }

  // Relinks the existing entries into 2n + 1 buckets, so 101 become 203, without allocating
  // entries or touching the count.
  void Rehash() {
    Buckets old = std::exchange(table_, Buckets(2 * table_.size() + 1));
    for (auto chain = old.rbegin(); chain != old.rend(); ++chain) {
      while (*chain) Push(Pop(*chain));
    }
  }

  void CopyEntries(const IntHashtable& source) {
    table_ = Buckets(source.table_.size());
    count_ = source.count_;
    loadFactor_ = source.loadFactor_;
    const std::vector<int> keys = source.GetKeys();
    // Backwards, because `Push` inserts at the head: a chain of 7, 3 is pushed as 3, then 7, and
    // reads 7, 3 again. The equal bucket count keeps each key in the same bucket.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) Push(NewEntry(*key, source[*key]));
  }

  Buckets table_;
  int count_ = 0;
  float loadFactor_;
};

}  // namespace kr
