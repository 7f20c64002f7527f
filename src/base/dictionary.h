#pragma once

#include "base/exception.h"
#include "base/ordered_table.h"
#include "base/out.h"

namespace kr {

template <class Key, class Value>
struct KeyValuePair {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("System.Collections.Generic.KeyValuePair", Module::Core);

  bool Equals(const KeyValuePair& other) const {
    return ValuesEqual(key, other.key) && ValuesEqual(value, other.value);
  }
  String ToString() const {
    return "[" + TypeOf<Key>().Text(&key) + ", " + TypeOf<Value>().Text(&value) + "]";
  }

  Key key{};
  Value value{};
};

/// The dictionary that the host shares with the scripts. It keeps the order of insertion, and
/// throws for a null key, for adding a key twice and for reading one that is missing.
template <class Key, class Value>
class Dictionary final : public Extends<Dictionary<Key, Value>> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("System.Collections.Generic.Dictionary", Module::Core);
  using Entry = KeyValuePair<Key, Value>;

  Dictionary() = default;
  explicit Dictionary(int capacity) { CheckCount(capacity, sizeof(Entry)); }

  int count() const { return table_.count(); }

  void Add(Key key, Value value) {
    if (ContainsKey(key)) {
      throw ArgumentException("An item with the same key has already been added. Key: " +
                              TypeOf<Key>().Text(&key));
    }
    table_.Append({std::move(key), std::move(value)});
  }

  /// Adds or replaces.
  void Set(Key key, Value value) {
    if (Value* held = Find(key)) {
      std::swap(*held, value);
    } else {
      table_.Append({std::move(key), std::move(value)});
    }
  }

  Value Get(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw KeyNotFoundException("The key was not present in the dictionary: " +
                               TypeOf<Key>().Text(&key));
  }
  const Value operator[](const Key& key) const { return Get(key); }

  /// A missing key gives false and the default value.
  bool TryGetValue(const Key& key, Out<Value> value) const {
    const Value* found = Find(key);
    value = found ? *found : Value();
    return found;
  }

  /// The value in place, good until the dictionary changes; null for a missing key.
  Value* Find(const Key& key) {
    Entry* entry = table_.Find(Checked(key));
    return entry ? &entry->value : nullptr;
  }
  const Value* Find(const Key& key) const { return const_cast<Dictionary*>(this)->Find(key); }

  bool ContainsKey(const Key& key) const { return Find(key); }
  bool ContainsValue(const Value& value) const {
    for (const Entry& entry : *this) {
      if (ValuesEqual(entry.value, value)) return true;
    }
    return false;
  }

  bool Remove(const Key& key) { return table_.Remove(Checked(key)); }
  void Clear() { table_.Clear(); }

  auto begin() const { return SnapshotIterator<Entry>(table_.Snapshot()); }
  ItemsEnd end() const { return {}; }

 private:
  static const Key& Checked(const Key& key) {
    if constexpr (HandleType<Key>) {
      if (!key.object()) ThrowArgumentNull("key");
    } else if constexpr (std::is_same_v<Key, String>) {
      if (key.isNull()) ThrowArgumentNull("key");
    }
    return key;
  }

  OrderedTable<Entry> table_;
};

template <class Key, class Value>
using DictionaryRef = Ref<Dictionary<Key, Value>>;

}  // namespace kr
