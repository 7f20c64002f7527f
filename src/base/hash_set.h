#pragma once

#include "base/array.h"
#include "base/delegate.h"
#include "base/ordered_table.h"

namespace kr {

/// The set that the host shares with the scripts. It keeps the order of insertion.
template <class T>
class HashSet final : public Extends<HashSet<T>> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("System.Collections.Generic.HashSet", Module::SystemCore);

  int count() const { return table_.count(); }
  bool Contains(const T& item) const { return table_.Find(item); }

  /// False if the item was there already.
  bool Add(T item) {
    if (Contains(item)) return false;
    table_.Append({std::move(item)});
    return true;
  }

  bool Remove(const T& item) { return table_.Remove(item); }
  void Clear() { table_.Clear(); }
  void TrimExcess() { table_.Compact(); }

  int RemoveWhere(const Predicate<T>& match) {
    if (!match) ThrowArgumentNull("match");
    int removed = 0;
    for (const T& item : *this) removed += Contains(item) && match(item) && Remove(item);
    return removed;
  }

  void CopyTo(const Array<T>& array) const { CopyTo(array, 0); }
  void CopyTo(const Array<T>& array, int arrayIndex) const { CopyTo(array, arrayIndex, count()); }
  void CopyTo(const Array<T>& array, int arrayIndex, int count) const {
    if (!array) ThrowArgumentNull("array");
    CheckRange(arrayIndex, count, array.length());
    for (const T& item : *this) {
      if (count-- == 0) break;
      array.Set(arrayIndex++, item);
    }
  }

  auto begin() const {
    std::vector<T> items;
    for (Entry& entry : table_.Snapshot()) items.push_back(std::move(entry.key));
    return SnapshotIterator<T>(std::move(items));
  }
  ItemsEnd end() const { return {}; }

 private:
  struct Entry {
    T key;
  };

  OrderedTable<Entry> table_;
};

}  // namespace kr
